/*
 * Turns the safe's dial by hand-fed angles and checks which pin it stands over, when the safe
 * opens and how a wrong turn resets it. TurnTo sends the angles without stepping the engine, so a
 * reset that has begun stays visible until Run lets it finish. The centre is pin 9 and
 * neighbouring pins are 20 degrees apart, which puts -160 at pin 1 and 160 at pin 17.
 */
#include "game/levels/level05/SafeView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/components/Rotator.h"
#include "game/core/EventManager.h"
#include "game/levels/level05/LockPin.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The safe with its dial and nineteen pins; the dial's angles are fed as its turning reports them.
struct SafeFixture : ::testing::Test {
    engine::Engine engine;
    SafeView* safe = nullptr;
    Rotator* dial = nullptr;
    std::vector<LockPin*> pins;

    void SetUp() override {
        EventManager::ResetForTests();
        engine::GameObject* root = engine::GameObject::Create("Safe");
        safe = root->AddComponent<SafeView>();
        safe->id = 5;
        dial = engine::GameObject::Create("Dial", root->transform())->AddComponent<Rotator>();
        // The safe gets its dial's events under this id, so it is set before Init and before any
        // angle is sent.
        dial->componentId = SafeView::WHEEL;
        safe->wheel = dial;
        for (int i = 0; i < SafeView::PINS; ++i) {
            auto* pin = engine::GameObject::Create("Pin", root->transform())->AddComponent<LockPin>();
            pins.push_back(pin);
            safe->pins.push_back(pin);
        }
        safe->Init();
    }
    void TearDown() override { EventManager::ResetForTests(); }

    // The dial reports every angle from where it stands to `to`, a degree at a time.
    void TurnTo(float to) {
        // Continues from the present angle, so successive calls chain: -160 followed by 160 sweeps
        // back over the centre. If the dial already stands at the target, no event is sent.
        float at = dial->currentAngle;
        const float step = to > at ? 1.f : -1.f;
        while (at != to) {
            // The last step lands exactly on the target when less than a degree is left. Without
            // it a fractional distance would step past and the loop's exact comparison might never
            // end.
            at = std::abs(to - at) < 1 ? to : at + step;
            dial->currentAngle = at;
            safe->ReceiveComponentEvent(dial, BaseComponent::ComponentEventType::Update, std::monostate{});
        }
    }
    int PushedPins() const {
        int n = 0;
        for (const LockPin* pin : pins)
            n += pin->pushed;
        return n;
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            engine.Step(1 / 60.f);
    }
};

struct DialCase {
    const char* name;
    std::vector<float> turns;
    bool opens;
    bool resets;
    int pin;
};

class SafeDialTest : public SafeFixture, public ::testing::WithParamInterface<DialCase> {};

TEST_P(SafeDialTest, TheDialOpensOrResets) {
    const DialCase& c = GetParam();
    // All turns are sent even if an early one starts a reset, and no frame runs between them.
    for (float angle : c.turns)
        TurnTo(angle);
    EXPECT_EQ(safe->isComplete, c.opens);
    EXPECT_EQ(safe->resetting(), c.resets);
    // During a reset the pin is in flux, so the table's pin is compared only for cases that do not
    // reset.
    if (!c.resets) {
        EXPECT_EQ(safe->currentPin(), c.pin);
    }
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. The angles probe the limits: -160 is still pin 1, -170 already counts as pin 0 and
// resets, and 20 to the right stands on pin 10 before the left turn was made.
INSTANTIATE_TEST_SUITE_P(
    Turns, SafeDialTest,
    ::testing::Values(DialCase{"LeftToPin1ThenRightToPin17", {-160, 160}, true, false, 17},
                      DialCase{"BackToTheCentreChangesNothing", {-160, 0}, false, false, 9},
                      DialCase{"PastPin1", {-180}, false, true, 0},
                      DialCase{"MinusSeventyIsPinZero", {-170}, false, true, 0},
                      DialCase{"RightFirstResetsAtPin10", {20}, false, true, 10},
                      DialCase{"BackPastPin1", {-160, -180}, false, true, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// A dial turned beyond the row still stands over a pin of it.
TEST_F(SafeFixture, AnyAngleNamesOneOfTheNineteenPins) {
    EXPECT_GE(dial->minAngle, -190);
    EXPECT_LE(dial->maxAngle, 190);
    for (float angle : {-200.f, 200.f, -1e6f, 1e6f}) {
        // An angle far outside may leave the safe in a reset, in which FollowDial has no effect,
        // so the wheel is enabled anew for each one. At 20 degrees a pin, 1e6 would point some
        // 50000 pins past the last index, 18.
        safe->EnableWheel();
        safe->FollowDial(angle);
        EXPECT_GE(safe->currentPin(), 0) << angle;
        EXPECT_LT(safe->currentPin(), SafeView::PINS) << angle;
    }
}

// One overshoot resets once: the dial's easing after it is not read until the dial is home.
TEST_F(SafeFixture, AnOvershootResetsOnceAndPopsEveryPin) {
    TurnTo(-180);
    ASSERT_TRUE(safe->resetting());
    EXPECT_EQ(PushedPins(), 9);
    EXPECT_FALSE(dial->isEnabled);
    // Angles on both sides of the centre are fed in mid-reset; had they been read, the number of
    // pushed pins could change.
    safe->FollowDial(-190);
    safe->FollowDial(40);
    EXPECT_EQ(PushedPins(), 9) << "no pin moves while the dial spins home";
    // 42 frames, enough for the dial to reach 0 and be handed back to the player.
    Run(0.7);
    EXPECT_FALSE(safe->resetting());
    EXPECT_TRUE(dial->isEnabled);
    EXPECT_EQ(PushedPins(), 0);
    EXPECT_FLOAT_EQ(dial->currentAngle, 0);
    TurnTo(-160);
    TurnTo(160);
    EXPECT_TRUE(safe->isComplete) << "the safe opens after a reset";
}

TEST_F(SafeFixture, TheSkipPushesEveryPinAndOpens) {
    // Leaves the row partly worked, so the skip has to bring a mixed state to all pins pushed.
    TurnTo(-40);
    safe->SkipPuzzle();
    EXPECT_TRUE(safe->isComplete);
    EXPECT_EQ(PushedPins(), SafeView::PINS);
    EXPECT_FALSE(dial->isEnabled);
}

} // namespace
