#include "game/components/DragArea.h"

#include "DragFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/components/BlockSlider.h"
#include "game/components/Door.h"
#include "game/components/Draggable.h"
#include "game/components/LockNumber.h"
#include "game/components/PointerOverUi.h"
#include "game/components/Puzzle.h"
#include "game/components/Rotator.h"
#include "game/components/Slider.h"
#include "game/components/SliderButton.h"

#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;

// A strip of UI along the top 100 pixels of the screen.
void AddUiStrip(DragFixture& fixture) {
    engine::GameObject* hud =
        engine::GameObject::Create("Hud", nullptr, std::make_unique<engine::RectTransform>());
    // The same size as the test screen, so one canvas unit is one pixel.
    hud->AddComponent<engine::Canvas>()->referenceResolution = {800, 600};
    engine::GameObject* strip =
        engine::GameObject::Create("Strip", hud->transform(), std::make_unique<engine::RectTransform>());
    auto* rect = static_cast<engine::RectTransform*>(strip->transform());
    // Anchored to both top corners, the strip takes its width from the screen; the size delta then
    // adds no width and makes it 100 high, hanging down from its top pivot.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 100});
    strip->AddComponent<engine::Image>();
    // A frame has to pass so that the strip is in place before a finger is tested against it.
    fixture.Step();
}

struct DragAreaTest : DragFixture {
    DragArea* area = nullptr;
    void SetUp() override {
        DragFixture::SetUp();
        area = Make<DragArea>("ChestDoor", {0, 0, 0}, {6, 6, 0.5f});
        area->reactPower = 0.5f;
        Step();
    }
    // Reads the payload as a Vec3, so it suits only recordings whose Update events all come from a
    // DragArea; another payload type would throw.
    std::vector<float> PushesX() const {
        std::vector<float> xs;
        for (const auto& e : recorder->events)
            if (e.type == EventType::Update)
                xs.push_back(std::get<Vec3>(e.value).x);
        return xs;
    }
};

TEST_F(DragAreaTest, ATapPushesAndPullsBackAFifthOfASecondLater) {
    const Vec2 centre = ScreenOf({0, 0, 0});
    Finger(centre);
    Finger(centre + Vec2(2, 0)); // under the 3 px that make a drag
    Lift();
    // The press reports 0, the small move 2, and the release adds the push of 150 that reactPower
    // 0.5 gives.
    EXPECT_EQ(PushesX(), (std::vector<float>{0, 2, 150}));
    // 0.15 s is 9 frames, short of the 12 in a fifth of a second; the 6 frames stepped next bring
    // it to 15.
    StepSeconds(0.15f);
    EXPECT_EQ(PushesX().size(), 3u);
    StepSeconds(0.1f);
    EXPECT_EQ(PushesX(), (std::vector<float>{0, 2, 150, -150}));
    EXPECT_EQ(recorder->TypesOtherThanUpdate(), (std::vector<EventType>{EventType::Start, EventType::Stop}));
}

TEST_F(DragAreaTest, ADragStreamsTheFingersMovementAndEndsEvenOverTheUi) {
    AddUiStrip(*this);
    const Vec2 centre = ScreenOf({0, 0, 0});
    area->sensitivity = 2;
    Finger(centre);
    Finger(centre + Vec2(10, 0));
    Finger(centre + Vec2(10, 250)); // up onto the UI strip
    EXPECT_EQ(PushesX(), (std::vector<float>{0, 20, 0}));
    ASSERT_TRUE(IsPointerOverUi());
    Lift();
    EXPECT_FALSE(area->isDragging);
    Finger(centre + Vec2(200, 0));
    Step(20);
    EXPECT_EQ(PushesX().size(), 3u) << "no tap push and no stream after the release";
    EXPECT_EQ(recorder->TypesOtherThanUpdate(), (std::vector<EventType>{EventType::Start, EventType::Stop}));
}

TEST_F(DragFixture, DoorReportsThePressAndItsReleaseWhileEnabled) {
    Door* door = Make<Door>("Door", {0, 0, 0});
    Step();
    Finger(ScreenOf({0, 0, 0}));
    EXPECT_TRUE(door->dragging);
    Lift();
    Finger(ScreenOf({0, 0, 0}));
    // Disabled in mid-press: the release still clears dragging but sends no second Stop.
    door->Enable(false, true);
    Lift();
    EXPECT_FALSE(door->dragging);
    EXPECT_EQ(recorder->TypesOtherThanUpdate(),
              (std::vector<EventType>{EventType::Start, EventType::Stop, EventType::Start}));
}

TEST_F(DragFixture, DraggableEasesAfterTheFingerInsideItsBox) {
    Draggable* detector = Make<Draggable>("Detector", {0, 0, 0});
    detector->restrictionsMin = {-1, -1, -1};
    detector->restrictionsMax = {1, 1, 1};
    detector->soundId = "Woosh";
    Step();
    // Updates sent before the drag are counted apart, so the sum below holds only frames from here
    // on.
    const int startUpdates = recorder->Count(EventType::Update);
    DragTo(ScreenOf({0, 0, 0}), ScreenOf({0.5f, 3, 0}));
    Step(60);
    const Vec3 at = detector->transform()->position();
    EXPECT_NEAR(at.x, 0.5f, 1e-3f);
    EXPECT_NEAR(at.y, 1, 1e-3f) << "held inside the box";
    EXPECT_NEAR(at.z, 0, 1e-3f);
    Lift();
    Step(10);
    // The drag takes 21 frames, one to press and 20 to move; then come 60 of easing, and the lift
    // with 10 more.
    EXPECT_EQ(recorder->Count(EventType::Update), startUpdates + 21 + 60 + 11) << "an Update every frame";
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"Woosh@0.5"}));
}

TEST_F(DragFixture, PressesOverTheUiAreIgnored) {
    AddUiStrip(*this);
    const Vec3 underUi(0, 4.5f, 0);
    BaseComponent* components[] = {Make<Slider>("Slider", underUi),     Make<SliderButton>("Button", underUi),
                                   Make<Rotator>("Rotator", underUi),   Make<DragArea>("Area", underUi),
                                   Make<LockNumber>("Wheel", underUi),  Make<Door>("Door", underUi),
                                   Make<Draggable>("Detector", underUi)};
    auto* slider = static_cast<Slider*>(components[0]);
    // The slider's line starts where it stands, so a press that got through would take progress
    // from 0 towards a half.
    slider->startPosition = underUi;
    slider->endPosition = underUi + Vec3(2, 0, 0);
    for (BaseComponent* component : components) {
        // All seven share one spot, so only the one under test stays active and no other can take
        // the press.
        for (BaseComponent* other : components)
            other->gameObject()->SetActive(other == component);
        Step();
        // Drops whatever was reported while starting, leaving only events caused by the drag.
        recorder->events.clear();
        // Proves the point is covered; otherwise silence could just mean that the finger missed.
        ASSERT_TRUE(engine.Service<engine::EventSystem>().IsPointerOverUIObject(ScreenOf(underUi)));
        DragTo(ScreenOf(underUi), ScreenOf(underUi + Vec3(1, 0, 0)), 5);
        Lift();
        EXPECT_EQ(recorder->TypesOtherThanUpdate(), std::vector<EventType>{}) << component->componentId;
    }
    EXPECT_EQ(static_cast<LockNumber*>(components[4])->currentNumber, 0);
    EXPECT_EQ(slider->progress, 0);
    EXPECT_EQ(components[6]->transform()->position(), underUi) << "the detector stays put";

    for (BaseComponent* component : components)
        component->gameObject()->SetActive(false);
    engine::GameObject* go = engine::GameObject::Create("Block");
    go->transform()->SetPosition(underUi);
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<BlockSlider>()->points = {underUi, underUi + Vec3(2, 0, 0)};
    Step();
    DragTo(ScreenOf(underUi), ScreenOf(underUi + Vec3(1, 0, 0)), 5);
    Lift();
    // Half a second in which a block that had taken the press would show its movement.
    Step(30);
    EXPECT_EQ(go->transform()->position(), underUi) << "the block stays put";
    EXPECT_TRUE(PlayedSounds().empty());
}

TEST_F(DragFixture, DegenerateLinesNeverWriteNaN) {
    SliderButton* button = Make<SliderButton>("Button", {1, 1, 0});
    // With start and end in one place the line has no length, and dividing by that length would
    // give NaN.
    button->startPosition = button->endPosition = button->endPositionPrev = {1, 1, 0};
    engine::GameObject* go = engine::GameObject::Create("Block");
    go->transform()->SetPosition({-1, -1, 0});
    go->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* block = go->AddComponent<BlockSlider>();
    block->points = {{-1, -1, 0}, {-1, -1, 0}};
    Step();
    DragTo(ScreenOf({1, 1, 0}), ScreenOf({2, 2, 0}));
    Lift();
    DragTo(ScreenOf({-1, -1, 0}), ScreenOf({-2, -2, 0}));
    Lift();
    Step(10);
    // NaN spreads through later arithmetic, so each progress field is checked as well as the
    // positions.
    for (float v : {button->progress, button->currentProgress, button->value, block->progress})
        EXPECT_FALSE(std::isnan(v));
    EXPECT_FALSE(std::isnan(button->transform()->position().x));
    EXPECT_EQ(go->transform()->position(), Vec3(-1, -1, 0));
}

// A lock puzzle that counts how often its wheels tell it.
class CountingPuzzle : public Puzzle {
public:
    int updates = 0;
    // Only counts; the base class's own handling is not called.
    void OnUpdate(IPuzzlePart*) override { ++updates; }
};

TEST_F(DragFixture, NumberWheelTurnsOnePerTapAndComesRoundFromNineToZero) {
    // Zero stands at 53 degrees and each number adds 35.75, so ten is 53 + 357.5 = 410.5.
    EXPECT_FLOAT_EQ(LockNumber::AngleOfNumber(10), 410.5f);
    EXPECT_FLOAT_EQ(LockNumber::AngleOfNumber(1), 88.75f);
    auto* puzzle = engine::GameObject::Create("LockView")->AddComponent<CountingPuzzle>();
    LockNumber* wheel = Make<LockNumber>("Wheel", {0, 0, 0});
    wheel->main = puzzle;
    wheel->transform()->SetLocalEulerAngles({0, 0, 53});
    Step();

    Finger(ScreenOf({0, 0, 0}));
    Lift();
    Finger(ScreenOf({0, 0, 0})); // ignored while the wheel turns
    Lift();
    StepSeconds(0.25f);
    EXPECT_EQ(wheel->currentNumber, 1);
    EXPECT_EQ(puzzle->updates, 1);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 88.75f, 0.01f);

    wheel->currentNumber = 9;
    // Number and pose are set together, as the wheel would stand after nine taps.
    wheel->transform()->SetLocalEulerAngles({0, 0, LockNumber::AngleOfNumber(9)});
    Finger(ScreenOf({0, 0, 0}));
    EXPECT_TRUE(wheel->busy);
    Step(5);
    const float midway = wheel->transform()->localEulerAngles().z;
    // From 9 the wheel turns on from 374.75 to 410.5, which reads as 14.75 to 50.5 within one
    // turn. Turning back to 53 would pass through far larger angles.
    EXPECT_GT(midway, 374.75f - 360) << "turning on, not back";
    EXPECT_LT(midway, 410.5f - 360);
    Lift();
    StepSeconds(0.25f);
    EXPECT_FALSE(wheel->busy);
    EXPECT_EQ(wheel->currentNumber, 0);
    // The turn aims at 410.5, or 50.5 within the circle, but the wheel must end on zero's own 53,
    // or each round would leave it 2.5 degrees off.
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 53, 0.01f);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().x, 0, 0.01f);
    EXPECT_EQ(puzzle->updates, 2);
    EXPECT_EQ(PlayedSounds().front(), "ClickDistinct@0.5");
}

} // namespace
