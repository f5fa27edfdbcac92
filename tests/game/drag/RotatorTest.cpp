/*
 * Checks a dial that is turned by circling a finger around it: direction limits, snapping, the
 * wiggle after a tap, and what happens when it is switched off. Finger movement sets targetAngle,
 * and currentAngle and the transform ease towards it over the following frames. The tests
 * therefore check the target right after the gesture and the pose only after stepping long enough
 * to settle.
 */
#include "game/components/Rotator.h"

#include "DragFixture.h"

#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float RADIUS = 120; // pixels from the centre, as the automation's circle

// A dial at the origin facing the camera, turning about z, with a face wide enough to take a
// finger circling it.
struct RotatorTest : DragFixture {
    // Clamping is switched off in SetUp, so angles may go below zero or follow any target a test
    // sets.
    Rotator* rotator = nullptr;
    void SetUp() override {
        DragFixture::SetUp();
        rotator = Make<Rotator>("Dial", {0, 0, 0}, {6, 6, 0.5f});
        rotator->clamp = false;
    }
    // Works in screen pixels around the dial's centre; 0 degrees is to the right and 90 is
    // straight up.
    Vec2 OnCircle(float degrees) const {
        const float r = glm::radians(degrees);
        return ScreenOf({0, 0, 0}) + RADIUS * Vec2(std::cos(r), std::sin(r));
    }
    // Presses on the circle at from and moves the finger by degrees (anticlockwise positive) in
    // 3-degree frames, keeping it pressed.
    void Circle(float from, float degrees) {
        Finger(OnCircle(from));
        // Rounded down, so the moves can be slightly larger than 3 degrees: a turn of 10 takes 3
        // moves of 3.33.
        const int steps = static_cast<int>(std::abs(degrees) / 3);
        for (int i = 1; i <= steps; ++i)
            Finger(OnCircle(from + degrees * static_cast<float>(i) / static_cast<float>(steps)));
    }
    float LastPayload(EventType type) const {
        for (auto it = recorder->events.rbegin(); it != recorder->events.rend(); ++it)
            if (it->type == type)
                return std::get<float>(it->value);
        // NAN equals nothing, so a check on a payload that was never sent fails.
        return NAN;
    }
};

TEST_F(RotatorTest, FollowsTheFingerRoundWithinItsDirection) {
    using Dir = Rotator::RotatorDirection;
    struct Case {
        Dir direction;
        float fingerTurn; // anticlockwise positive
        float target;
        bool reverse = false;
        bool turnsInOwnSpace = false;
    };
    // Right lets through only clockwise turns, which are negative, and Left only the others; a
    // blocked turn leaves the target at 0. The last case expects the same 30 because the dial
    // starts unrotated, where its own axes match the outer ones.
    const Case cases[] = {{Dir::All, 30, 30},        {Dir::All, -30, -30},
                          {Dir::Right, 30, 0},       {Dir::Right, -30, -30},
                          {Dir::Left, 30, 30},       {Dir::Left, -30, 0},
                          {Dir::All, 30, -30, true}, {Dir::All, 30, 30, false, true}};
    Step();
    for (const Case& c : cases) {
        rotator->direction = c.direction;
        rotator->reverse = c.reverse;
        rotator->isMoveSpaceLocal = c.turnsInOwnSpace;
        // Both angles and the rotation go back together; resetting one alone would leave the dial
        // easing or its pose out of step with its angle.
        rotator->targetAngle = rotator->currentAngle = 0;
        rotator->transform()->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        Circle(0, c.fingerTurn);
        Lift();
        EXPECT_NEAR(rotator->targetAngle, c.target, 1e-3f)
            << "direction " << static_cast<int>(c.direction) << " turn " << c.fingerTurn;
        EXPECT_NEAR(rotator->value, c.target, 1e-3f);
        Step(60);
        EXPECT_FLOAT_EQ(rotator->currentAngle, rotator->targetAngle);
        EXPECT_NEAR(
            engine::Angle(rotator->transform()->localRotation(), engine::AngleAxis(c.target, {0, 0, 1})), 0,
            0.05f);
    }
}

TEST_F(RotatorTest, ATargetSetBeforeAnyPressTurnsFromTheRealPose) {
    rotator->transform()->SetLocalEulerAngles({90, 0, 0}); // a wheel lying on its side
    rotator->targetAngle = 45;
    Step(90);
    EXPECT_FLOAT_EQ(rotator->currentAngle, 45);
    EXPECT_FLOAT_EQ(rotator->value, 45);
    // The right-hand rotation applies first, so the wheel is tipped over and then turned about the
    // outer z axis, not its own.
    const engine::Quat expected = engine::AngleAxis(45, {0, 0, 1}) * engine::QuatFromEuler({90, 0, 0});
    EXPECT_NEAR(engine::Angle(rotator->transform()->localRotation(), expected), 0, 0.05f);
}

TEST_F(RotatorTest, SnapsByPlainDistanceAndReportsTheSnappedAngle) {
    rotator->snap = true;
    rotator->snapAngles = {0, 90, 180, 270};
    rotator->targetAngle = rotator->currentAngle = 340;
    Step();
    // The finger's place on the circle does not matter, only how far it travels: 340 + 10 = 350.
    Circle(0, 10); // on to 350
    EXPECT_NEAR(rotator->targetAngle, 350, 1e-3f);
    Lift();
    // Measured around the circle, 0 would be just 10 degrees away, but snapping does not wrap.
    EXPECT_FLOAT_EQ(rotator->targetAngle, 270) << "80 from 270 beats 350 from 0";
    EXPECT_EQ(rotator->snapPosition, 3);
    // The value jumps to the snapped angle on release, while currentAngle is still on its way
    // there.
    EXPECT_FLOAT_EQ(rotator->value, 270);
    EXPECT_FLOAT_EQ(LastPayload(EventType::Stop), 270);
    Step(90);
    EXPECT_FLOAT_EQ(rotator->currentAngle, 270);
    EXPECT_FLOAT_EQ(LastPayload(EventType::Update), 270);
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"whooshFast@0.5"}));
}

TEST_F(RotatorTest, ATapWigglesAgainstTheAxisAndIgnoresPressesMeanwhile) {
    Step();
    Finger(OnCircle(0));
    Lift();
    EXPECT_TRUE(rotator->isBusy);
    // Normal updating is off while the wiggle drives the rotation.
    EXPECT_FALSE(rotator->doUpdate);
    Step(5);
    Finger(OnCircle(0)); // pressed during the wiggle
    Lift();
    // The second tap adds nothing to the Start and Stop of the first.
    EXPECT_EQ(recorder->TypesOtherThanUpdate(), (std::vector<EventType>{EventType::Start, EventType::Stop}));
    float deepest = 0;
    for (int frame = 0; frame < 24; ++frame) {
        Step();
        // DeltaAngle turns a reading such as 340 into -20, so the lowest value is the furthest
        // swing against the axis.
        deepest = std::min(deepest, engine::DeltaAngle(0, rotator->transform()->eulerAngles().z));
    }
    EXPECT_NEAR(deepest, -20, 0.5f);
    EXPECT_FALSE(rotator->isBusy);
    EXPECT_TRUE(rotator->doUpdate);
    EXPECT_NEAR(engine::Angle(rotator->transform()->localRotation(), engine::Quat(1, 0, 0, 0)), 0, 0.01f);
    Finger(OnCircle(0));
    EXPECT_EQ(recorder->Count(EventType::Start), 2) << "after the wiggle it takes presses again";
}

TEST_F(RotatorTest, DisabledOrKilledItSettlesAndFallsSilent) {
    // The kill comes last, so nothing afterwards depends on a killed dial coming back.
    for (bool kill : {false, true}) {
        rotator->targetAngle = 90;
        Step(2); // easing on its way
        // Still short of the target, or the jump checked below would prove nothing.
        ASSERT_LT(rotator->currentAngle, 90);
        if (kill)
            rotator->Kill(false);
        else
            rotator->Enable(false, true);
        // No frame has run since the call, so the dial was put on its target at once.
        EXPECT_FLOAT_EQ(rotator->currentAngle, 90);
        const int updates = recorder->Count(EventType::Update);
        Step(5);
        EXPECT_EQ(recorder->Count(EventType::Update), updates) << (kill ? "killed" : "disabled");
        rotator->Enable(true, true);
        rotator->targetAngle = rotator->currentAngle = 0;
        rotator->transform()->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    }
}

} // namespace
