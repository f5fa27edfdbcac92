#include "game/levels/level03/CageView.h"

#include "game/components/Slider.h"
#include "tests/game/drag/DragFixture.h"

namespace {

using engine::Vec3;

// The bolt's stops, spaced so each lies in the middle of its window of the track.
const std::vector<float> kStops = {1, 1.776f, 2.596f, 3.396f, 4.194f, 5};

// The lock with real sliders, dragged by a finger: the bolt runs up along y at x = 0, the dial
// along x from -3 to 3 at y = -2 (value 0 to 100).
struct CageViewTest : DragFixture {
    CageView* cage = nullptr;
    Slider* bolt = nullptr;
    Slider* dial = nullptr;

    void SetUp() override {
        DragFixture::SetUp();
        cage = engine::GameObject::Create("CageView")->AddComponent<CageView>();
        cage->id = 0;
        bolt = Make<Slider>("Bolt", {0, kStops[0], 0}, {0.4f, 0.4f, 0.4f});
        dial = Make<Slider>("Dial", {-3, -2, 0}, {0.4f, 0.4f, 0.4f});
        dial->startPosition = {-3, -2, 0};
        dial->endPosition = {3, -2, 0};
        for (Slider* s : {bolt, dial})
            s->listeners.push_back(cage->gameObject());
        cage->lockPuzzleSlider = bolt;
        cage->lockPuzzleButton = dial;
        cage->positions = kStops;
        cage->Init();
        Step(2);
    }
    static engine::Vec2 OnTrack(float y) { return ScreenOf({0, y, 0}); }
    static engine::Vec2 OnDial(float value) { return ScreenOf({-3 + 6 * value / 100, -2, 0}); }
    // A drag of the bolt from where it is to y, released and let settle.
    void PushBolt(float y) {
        DragTo(OnTrack(bolt->transform()->localPosition().y), OnTrack(y));
        Lift();
        StepSeconds(1);
    }
    void TurnDial(float value, bool release = true) {
        DragTo(OnDial(dial->value), OnDial(value));
        if (!release)
            return;
        Lift();
        StepSeconds(1);
    }
    float BoltY() const { return bolt->transform()->localPosition().y; }
    // Walks the bolt to stop, dialling each stretch's window on the way.
    void WalkTo(int stop) {
        const float windows[] = {0.2f, 95.5f, 12.5f, 74.5f, 41.5f};
        for (int s = cage->sliderPos(); s < stop; ++s) {
            TurnDial(windows[s]);
            PushBolt(kStops[static_cast<size_t>(s + 1)]);
            ASSERT_EQ(cage->sliderPos(), s + 1) << "dial " << windows[s];
        }
    }
};

TEST_F(CageViewTest, EachWindowOpensOneStretchForTheBoltAtEitherEnd) {
    struct Case {
        float dial;
        int stop;
        std::optional<int> stretch;
    };
    const Case cases[] = {
        {0.5f, 0, 0}, {0.5f, 1, 0},   {95, 1, 1},     {95, 2, 1},     {12, 2, 2},
        {12, 3, 2},   {74, 3, 3},     {41, 4, 4},     {50, 2, {}},    {12, 0, {}},
        {1, 0, {}},   {93.5f, 1, {}}, {97.5f, 2, {}}, {14.5f, 2, {}}, {43.5f, 4, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CageView::StretchFor(c.dial, c.stop), c.stretch) << "dial " << c.dial << " stop " << c.stop;
}

TEST_F(CageViewTest, TheDialHoldsTheBoltOutsideItsWindow) {
    WalkTo(2);
    TurnDial(50);
    PushBolt(kStops[3]);
    EXPECT_NEAR(BoltY(), kStops[2], 0.05f) << "held at stop 2";
    EXPECT_EQ(cage->sliderPos(), 2);
    EXPECT_FALSE(std::isnan(BoltY()));
}

TEST_F(CageViewTest, ANewWindowOpensOnlyWhenTheDialIsReleased) {
    WalkTo(2);
    TurnDial(50);
    TurnDial(12, false); // still held
    Lift();
    Step();
    // Released at 12: the stretch to stop 3 is open now, and only that one.
    PushBolt(kStops[5]);
    EXPECT_NEAR(BoltY(), kStops[3], 0.05f);
    EXPECT_EQ(cage->sliderPos(), 3);
    EXPECT_FALSE(cage->isComplete);
}

TEST_F(CageViewTest, TheDialIsOffWhileTheBoltIsBetweenStops) {
    TurnDial(0.2f);
    DragTo(OnTrack(kStops[0]), OnTrack((kStops[0] + kStops[1]) / 2));
    Step(30);
    EXPECT_EQ(cage->sliderPos(), CageView::BETWEEN_STOPS);
    EXPECT_FALSE(dial->isEnabled);
    DragTo(OnTrack((kStops[0] + kStops[1]) / 2), OnTrack(kStops[1]));
    Lift();
    StepSeconds(1);
    EXPECT_EQ(cage->sliderPos(), 1);
    EXPECT_TRUE(dial->isEnabled);
}

TEST_F(CageViewTest, TheLastStretchOpensTheLockWhateverTheDialSays) {
    WalkTo(4);
    TurnDial(41.5f);
    PushBolt(kStops[5]);
    EXPECT_TRUE(cage->isComplete);
    // After the win nothing the dial does reaches the bolt.
    TurnDial(50);
    EXPECT_TRUE(cage->isComplete);
}

TEST_F(CageViewTest, TheSkipSlidesTheBoltHomeEvenWhileHeld) {
    WalkTo(1);
    TurnDial(50); // held at stop 1
    cage->SkipPuzzle();
    StepSeconds(3);
    EXPECT_TRUE(cage->isComplete);
    EXPECT_NEAR(BoltY(), kStops[5], 0.05f);
}

} // namespace
