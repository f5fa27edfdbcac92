/*
 * Presses, drags and lifts a simulated finger over Slider, SliderButton and BlockSlider, then
 * checks what is left behind: the numbers on the component, the place of its transform, and the
 * recorded events and sounds. Each fixture builds its component in SetUp and steps once, so the
 * component is running before the finger comes down. Tests speak in progress along the line, which
 * AtProgress turns into a screen point. One call of Finger is one frame with the finger down, and
 * the press lasts until Lift, so two drags with no Lift between them count as one press.
 */
#include "game/components/Slider.h"

#include "DragFixture.h"
#include "game/components/BlockSlider.h"
#include "game/components/SliderButton.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;

// A slider from x = -2 to x = 2, standing at its start.
struct SliderTest : DragFixture {
    Slider* slider = nullptr;
    void SetUp() override {
        DragFixture::SetUp();
        slider = Make<Slider>("Drawer", {-2, 0, 0});
        slider->startPosition = {-2, 0, 0};
        slider->endPosition = {2, 0, 0};
        Step();
    }
    // Maps 0 to x = -2 and 1 to x = 2. Values outside that range land beyond the ends, so 1.5
    // gives x = 4. The line is fixed here and does not follow a test that changes startPosition or
    // endPosition.
    Vec2 AtProgress(float p) const { return ScreenOf(Vec3(-2 + 4 * p, 0, 0)); }
};

TEST_F(SliderTest, ClampsAtBothEndsAndReportsEveryFrameOfADrag) {
    EXPECT_EQ(recorder->Count(EventType::Update), 1) << "one Update at start-up";
    DragTo(AtProgress(0), AtProgress(1.5f));
    EXPECT_FLOAT_EQ(slider->progress, 1);
    EXPECT_FLOAT_EQ(slider->value, 100);
    // targetPosition is clamped to the end at once, while the transform glides after it. That is
    // why the transform is checked only after the held frames below, and with a tolerance.
    EXPECT_EQ(slider->targetPosition, Vec3(2, 0, 0));

    // Taken after the drag, so the difference is exactly the 60 held frames, however many Updates
    // DragTo itself caused.
    const int updates = recorder->Count(EventType::Update);
    for (int i = 0; i < 60; ++i)
        Finger(AtProgress(1.5f)); // held still past the end
    EXPECT_EQ(recorder->Count(EventType::Update), updates + 60) << "an Update every frame of a drag";
    EXPECT_NEAR(slider->transform()->position().x, 2, 1e-3f);
    EXPECT_NEAR(slider->currentProgress, 1, 1e-3f);

    // The finger has not been lifted since the first drag. Both drags therefore share one Start,
    // one Stop and one sound.
    DragTo(AtProgress(1.5f), AtProgress(-0.5f));
    EXPECT_FLOAT_EQ(slider->progress, 0);
    EXPECT_EQ(slider->targetPosition, Vec3(-2, 0, 0));
    Lift();
    EXPECT_EQ(recorder->TypesOtherThanUpdate(), (std::vector<EventType>{EventType::Start, EventType::Stop}));
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"Woosh@0.6"}));
}

TEST_F(SliderTest, ATapNudgesTowardsTheFarEndAndBackWithoutSnapping) {
    // Snapping is on with a snap place at each end, yet no Snap is expected below: a tap must not
    // go down the path of a released drag.
    slider->snap = slider->splitSnap = true;
    slider->snapPositions = {0, 1};
    struct Case {
        float at;
        float peak;
    };
    // The nudge moves 0.009 of the way: up from 0 to 0.009, or down from 1 to 0.991.
    for (const Case c : {Case{0, 0.009f}, Case{1, 0.991f}}) {
        slider->progress = c.at;
        // Setting progress alone does not move the slider; this call places it, so the finger
        // below lands on it.
        slider->SetPositionFromProgress(true);
        Step();
        // Drops the events of placing the slider and of the previous case, leaving only those of
        // this tap.
        recorder->events.clear();
        Finger(AtProgress(c.at));
        Lift();
        EXPECT_FALSE(slider->doUpdate) << "the nudge holds the drag still";
        // Measured as distance from the resting place, so the same loop finds the peak whether the
        // nudge rises or falls.
        float furthest = c.at;
        for (int frame = 0; frame < 24; ++frame) { // 0.4 s
            Step();
            if (std::abs(slider->progress - c.at) > std::abs(furthest - c.at))
                furthest = slider->progress;
        }
        // One frame past the 0.4 s, so the end of the nudge has been handled before its effects
        // are checked.
        Step();
        EXPECT_NEAR(furthest, c.peak, 1e-4f) << "from " << c.at;
        EXPECT_NEAR(slider->progress, c.at, 1e-5f);
        EXPECT_TRUE(slider->doUpdate);
        EXPECT_FLOAT_EQ(slider->smoothing, 0.1f);
        EXPECT_EQ(recorder->TypesOtherThanUpdate(),
                  (std::vector<EventType>{EventType::Start, EventType::Stop}));
        EXPECT_GT(recorder->Count(EventType::Update), 20) << "the nudge reports as it moves";
    }
    // Clearing the recorder leaves the sounds alone, so one from each of the two taps is counted
    // here.
    EXPECT_EQ(PlayedSounds().size(), 2u);
    EXPECT_EQ(PlayedSounds()[0], "Woosh@0.6");
}

TEST_F(SliderTest, APressDuringTheNudgeCancelsItAndRestoresTheSmoothing) {
    Finger(AtProgress(0));
    Lift();
    Step(5);
    // An uncancelled nudge would end at 0, more than 0.004 away from this value. The 1e-3
    // tolerance at the end can therefore tell the two outcomes apart.
    const float caught = slider->progress;
    ASSERT_GT(caught, 0.004f) << "well into the nudge";
    Finger(AtProgress(0));
    EXPECT_TRUE(slider->doUpdate);
    EXPECT_FLOAT_EQ(slider->smoothing, 0.1f);
    for (int i = 0; i < 30; ++i)
        Finger(AtProgress(0)); // held past the nudge's end
    EXPECT_NEAR(slider->progress, caught, 1e-3f) << "the cancelled nudge never brings it back";
}

TEST_F(SliderTest, ThreeSplitPartsSnapToTheNearestThirdOfTheWay) {
    slider->snap = slider->splitSnap = true;
    slider->splitParts = 3;
    // The split settings change after the Step in SetUp, so Init is called for them here.
    slider->Init();
    struct Case {
        float releasedAt;
        int snapIndex;
        float snapped;
    };
    float from = 0;
    // Three parts snap at 0, 0.5 and 1, with the borders half-way between at 0.25 and 0.75. So
    // 0.74 is 0.24 from 0.5 but 0.26 from 1 and goes to index 1, while 0.76 goes to index 2.
    for (const Case c : {Case{0.74f, 1, 0.5f}, Case{0.76f, 2, 1}, Case{0.2f, 0, 0}}) {
        recorder->events.clear();
        DragTo(AtProgress(from), AtProgress(c.releasedAt));
        // Read before the release, because lifting moves progress to the snap place but leaves
        // value at what was dragged.
        const float dragged = slider->value;
        Lift();
        EXPECT_EQ(slider->snapPositon, c.snapIndex) << c.releasedAt;
        EXPECT_FLOAT_EQ(slider->progress, c.snapped);
        EXPECT_FLOAT_EQ(slider->value, dragged) << "a snap keeps the dragged value";
        EXPECT_EQ(recorder->TypesOtherThanUpdate(),
                  (std::vector<EventType>{EventType::Start, EventType::Snap, EventType::Stop}));
        // progress is right as soon as the finger lifts; the transform needs these 90 frames to
        // glide there.
        Step(90);
        EXPECT_NEAR(slider->transform()->position().x, -2 + 4 * c.snapped, 1e-3f);
        // The next drag has to press where the slider now rests.
        from = c.snapped;
    }
}

TEST_F(SliderTest, ARangeChangedAtRunTimeMovesTheAxis) {
    // Nothing is called after this change: the next drag has to pick up the new end by itself.
    slider->endPosition = {6, 0, 0};
    DragTo(AtProgress(0), AtProgress(1)); // x = 2, now half-way
    EXPECT_NEAR(slider->progress, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(slider->distance, 8);
    slider->progress = 1;
    slider->SetPositionFromProgress(true);
    EXPECT_EQ(slider->transform()->position(), Vec3(6, 0, 0));
}

TEST_F(SliderTest, AZeroLengthLineStaysPutWithoutNaN) {
    // Start and end coincide, so a division by the length would give NaN. NaN equals nothing, so
    // the exact checks below would fail on it.
    slider->endPosition = slider->startPosition;
    DragTo(AtProgress(0), AtProgress(0.5f));
    Lift();
    Step(30);
    EXPECT_EQ(slider->progress, 0);
    EXPECT_EQ(slider->currentProgress, 0);
    EXPECT_EQ(slider->value, 0);
    EXPECT_EQ(slider->transform()->position(), Vec3(-2, 0, 0));
}

TEST_F(SliderTest, DisablingEndsTheDragAndTheReleaseTellsNothing) {
    DragTo(AtProgress(0), AtProgress(0.3f));
    slider->Enable(false, true);
    EXPECT_FALSE(slider->dragging);
    // The same press goes on to 0.8 and is lifted, but the drag ended with the disabling: progress
    // stays near 0.3 and no Stop follows Start.
    Finger(AtProgress(0.8f));
    Lift();
    EXPECT_NEAR(slider->progress, 0.3f, 1e-3f);
    EXPECT_EQ(recorder->TypesOtherThanUpdate(), (std::vector<EventType>{EventType::Start}));
}

// A two-way piece from x = 4, to x = 6 forwards and to x = 2 backwards.
struct SliderButtonTest : DragFixture {
    SliderButton* button = nullptr;
    void SetUp() override {
        DragFixture::SetUp();
        button = Make<SliderButton>("Piece", {4, 0, 0});
        button->startPosition = {4, 0, 0};
        button->endPosition = {6, 0, 0};
        // This is where progress reads -1, so a SliderButton runs from -1 through 0 at the start
        // to 1. For example, -0.4 lies at x = 4 - 2 * 0.4 = 3.2.
        button->endPositionPrev = {2, 0, 0};
        button->movementCoefficient = Vec3(0.1f);
        Step();
    }
    // Moves the pressed finger 2 px a frame to the left until progress is at most p.
    Vec2 SlideLeftUntil(Vec2 finger, float p) {
        // The limit of 600 frames makes a piece that stops moving fail the test instead of hanging
        // it.
        for (int i = 0; i < 600 && button->progress > p; ++i)
            Finger(finger -= Vec2(2, 0));
        return finger;
    }
};

TEST_F(SliderButtonTest, ReleasedBackwardsItStaysWhereItIs) {
    const Vec2 centre = ScreenOf({4, 0, 0});
    Finger(centre);
    SlideLeftUntil(centre, -0.4f);
    EXPECT_NEAR(button->progress, -0.4f, 0.02f);
    EXPECT_LT(button->currentProgress, 0);
    Lift();
    // Compared exactly after 60 more frames, so the slightest glide, snap or nudge after the
    // release would show.
    const float released = button->progress;
    const Vec3 at = button->transform()->position();
    Step(60);
    EXPECT_EQ(button->progress, released);
    EXPECT_EQ(button->transform()->position(), at);
    EXPECT_NEAR(at.x, 4 - 2 * 0.4f, 0.05f);
    EXPECT_EQ(recorder->TypesOtherThanUpdate(), (std::vector<EventType>{EventType::Start, EventType::Stop}));
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"Woosh@0.6"}));
}

TEST_F(SliderButtonTest, StopsAtBothFarEnds) {
    const Vec2 centre = ScreenOf({4, 0, 0});
    Finger(centre);
    const Vec2 left = SlideLeftUntil(centre, -1);
    // Pushes the finger up to 58 px further left, which must not take progress below -1.
    for (int i = 0; i < 30; ++i)
        Finger(left - Vec2(2.0f * static_cast<float>(i), 0));
    EXPECT_FLOAT_EQ(button->progress, -1);
    EXPECT_EQ(button->transform()->position(), Vec3(2, 0, 0));
    Vec2 finger = left;
    for (int i = 0; i < 600 && button->progress < 1; ++i)
        Finger(finger += Vec2(2, 0));
    EXPECT_FLOAT_EQ(button->progress, 1);
    EXPECT_EQ(button->transform()->position(), Vec3(6, 0, 0));
}

TEST_F(SliderButtonTest, AStillFingerHeldOffCentreCreepsTheGrabOffsetWay) {
    const Vec2 rightOfCentre = ScreenOf({4, 0, 0}) + Vec2(20, 0);
    Finger(rightOfCentre);
    EXPECT_LT(button->offset.x, 0) << "the piece is left of the finger";
    // The finger has not moved, yet the step is not zero: the grab offset acts like a speed and
    // adds offset.x * DT each frame.
    const Vec3 still = button->DriftingScreenStep(button->currentScreenPos);
    EXPECT_NEAR(still.x, button->offset.x * DT, 1e-6f);
    for (int i = 0; i < 60; ++i)
        Finger(rightOfCentre);
    EXPECT_LT(button->progress, -0.05f) << "it crept backwards under a finger that never moved";
}

TEST_F(SliderButtonTest, ReturnToStartEndsTheDragForGood) {
    const Vec2 centre = ScreenOf({4, 0, 0});
    DragTo(centre, centre + Vec2(60, 0));
    EXPECT_GT(button->progress, 0.1f);
    // Called with the finger still down. The moves that follow belong to the same press and must
    // not take hold of the piece again.
    button->ReturnToStart();
    EXPECT_FALSE(button->dragging);
    Finger(centre + Vec2(150, 0));
    Finger(centre + Vec2(200, 0));
    EXPECT_EQ(button->progress, 0);
    EXPECT_EQ(button->transform()->position(), Vec3(4, 0, 0));
    Lift();
    EXPECT_EQ(recorder->TypesOtherThanUpdate(), (std::vector<EventType>{EventType::Start}))
        << "the lifted finger no longer ends a drag";
}

TEST_F(DragFixture, BlockSliderMeasuresEachSegmentOnItsOwn) {
    // A short first leg and a long second one: the block must reach along the second leg.
    engine::GameObject* go = engine::GameObject::Create("Block");
    go->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* block = go->AddComponent<BlockSlider>();
    block->points = {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}};
    Step();
    // The finger ends 0.2 beside the second leg, and the block must stay on the line at x = 1.
    // Progress counts within the leg, 2.5 / 3 or about 0.83; measured over the whole path of 4 it
    // would be 3.5 / 4.
    DragTo(ScreenOf({0, 0, 0}), ScreenOf({1.2f, 2.5f, 0}), 30);
    Step(60);
    EXPECT_NEAR(block->progress, 2.5f / 3, 1e-3f);
    EXPECT_NEAR(go->transform()->position().x, 1, 1e-3f);
    EXPECT_NEAR(go->transform()->position().y, 2.5f, 1e-3f);
    // Aims at y = 5, past the last point at y = 3, to check the clamp. The finger is still down
    // from the first drag, hence the single sound.
    DragTo(ScreenOf(go->transform()->position()), ScreenOf({1, 5, 0}), 10);
    EXPECT_FLOAT_EQ(block->progress, 1);
    EXPECT_EQ(block->targetPosition, Vec3(1, 3, 0));
    Lift();
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"Woosh@0.6"}));
}

} // namespace
