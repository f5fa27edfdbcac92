/*
 * Steps rotation, position and scale tweens through an engine running at 60 frames a second and
 * compares the transform with values worked out by hand. A tween made before stepping shows its
 * start in the first frame, so a move of n frames needs n + 1 steps, which is where counts such as
 * 31 or 61 come from. Rotations are compared as quaternions or through a signed yaw, because Euler
 * angles may read back in another form.
 */
#include "TweenFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using namespace engine;
using namespace engine::tweentest;

namespace {

using TransformTweenTest = TweenTest;

// Heading from the forward vector, in -180 to 180 degrees, so a turn to 270 reads as -90. Sums
// over several frames have to go through DeltaAngle to get across that seam.
float Yaw(const Transform* t) {
    const Vec3 f = t->forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

TEST_F(TransformTweenTest, RotateBy720TurnsTwiceAndEndsWhereItStarted) {
    const Quat start = QuatFromEuler({0, 30, 0});
    target->SetLocalRotation(start);
    Tween::RotateBy(target, {0, 720, 0}, 1);
    float turned = 0, previous = Yaw(target);
    // Each frame turns 12 degrees, far below 180, so the summed deltas can tell two full turns
    // from none. The end rotation alone could not. Frame 15 is a quarter of the way: 720 / 4 =
    // 180.
    for (int frame = 0; frame <= 60; ++frame) {
        Frames(1);
        turned += DeltaAngle(previous, Yaw(target));
        previous = Yaw(target);
        if (frame == 15)
            ExpectSameRotation(target->localRotation(), start * QuatFromEuler({0, 180, 0}));
    }
    EXPECT_NEAR(turned, 720, 1e-2f);
    ExpectSameRotation(target->localRotation(), start);
}

TEST_F(TransformTweenTest, RotateByTurnsAboutOwnOrWorldAxes) {
    const Quat start = QuatFromEuler({0, 0, 90});
    Transform* world = NewTransform("world");
    target->SetRotation(start);
    world->SetRotation(start);
    Tween::RotateBy(target, {0, 90, 0}, 0.5f, RotateSpace::Self);
    Tween::RotateBy(world, {0, 90, 0}, 0.5f, RotateSpace::World);
    Frames(31);
    // Self puts the turn on the right of the start rotation, World puts it on the left. With the
    // object rolled by 90 degrees first, the two products differ.
    ExpectSameRotation(target->rotation(), start * QuatFromEuler({0, 90, 0}));
    ExpectSameRotation(world->rotation(), QuatFromEuler({0, 90, 0}) * start);
}

TEST_F(TransformTweenTest, SpinTurnsEvenlyForEver) {
    int completes = 0;
    Tween::Spin(target, kUp, 2).OnComplete([&] { ++completes; });
    Frames(1 + 60 * 9 + 30); // 4.75 turns
    // The first frame shows the start, leaving 570 frames or 9.5 s; at 2 s a turn that is 4.75
    // turns, and the last three quarters are 270 degrees.
    ExpectSameRotation(target->localRotation(), AngleAxis(270, kUp));
    EXPECT_EQ(completes, 0);
}

TEST_F(TransformTweenTest, RotateToTakesTheShortestWayWhateverTheAnglesReadBackAs) {
    struct Case {
        float from, to, halfway;
    };
    // A number wheel steps 35.75 degrees a tap; its tenth step aims at 410.5 while its angle
    // reads back as 14.75, and must still turn one step, not a whole turn more.
    for (const Case c : {Case{350, 380, 5}, Case{14.75f, 410.5f, 32.625f}, Case{160, 10, 85}}) {
        SCOPED_TRACE(c.to);
        target->SetLocalEulerAngles({0, 0, c.from});
        Tween::RotateLocalEuler(target, {0, 0, c.to}, 1);
        Frames(31);
        EXPECT_NEAR(target->localEulerAngles().z, c.halfway, 1e-2f);
        Frames(30);
        ExpectSameRotation(target->localRotation(), QuatFromEuler({0, 0, c.to}));
    }
    target->SetRotation(Quat(1, 0, 0, 0));
    // From no rotation, 270 is reached by turning back 90 degrees, so the midpoint is -45 and not
    // 135.
    Tween::Rotate(target, QuatFromEuler({0, 270, 0}), 1);
    Frames(31);
    EXPECT_NEAR(Yaw(target), -45, 1e-2f);
    Frames(30);
    ExpectSameRotation(target->rotation(), QuatFromEuler({0, 270, 0}));
}

TEST_F(TransformTweenTest, SingleAxisMovesLeaveTheOtherAxesToOthers) {
    Transform* parent = NewTransform("parent");
    parent->SetPosition({10, 0, 0});
    target->SetParent(parent, false);
    Tween::MoveLocalY(target, 2, 0.5f);
    Tween::MoveZ(target, -4, 0.5f);
    for (int i = 0; i < 31; ++i) {
        // Another writer pushes x in each frame while the tweens run. 31 pushes of 0.1 survive as
        // 3.1 only if neither tween writes back a whole position vector.
        target->SetLocalPosition(target->localPosition() + Vec3(0.1f, 0, 0));
        Frames(1);
    }
    EXPECT_NEAR(target->localPosition().x, 3.1f, 1e-4f);
    EXPECT_EQ(target->localPosition().y, 2);
    EXPECT_NEAR(target->position().z, -4, 1e-6f);
}

TEST_F(TransformTweenTest, ScaleUniformAndPerAxis) {
    Tween::Scale(target, 1.7f, 0.2f).SetEase(Ease::OutBack);
    Frames(13);
    // Exact equality, since the last frame must set the end value itself, even with an ease that
    // overshoots on the way.
    EXPECT_EQ(target->localScale(), Vec3(1.7f));
    Tween::Scale(target, Vec3(300, 115, 1), 0.4f).SetEase(Ease::InCubic);
    Frames(25);
    EXPECT_EQ(target->localScale(), Vec3(300, 115, 1));
}

TEST_F(TransformTweenTest, PunchScaleSwingsAndComesBackExactly) {
    struct Case {
        Vec3 start, punch;
        float duration, elasticity;
    };
    for (const Case c :
         {Case{Vec3(1), Vec3(2), 1.0f, 1.0f}, Case{Vec3(0.5f, 1, 2), Vec3(0.3f), 0.6f, 0.0f}}) {
        target->SetLocalScale(c.start);
        int completes = 0;
        Tween::PunchScale(target, c.punch, c.duration, 10, c.elasticity).OnComplete([&] { ++completes; });
        float highest = -1e9f, lowest = 1e9f;
        // Rounding guards against a float product just under a whole number, which would cut a
        // frame: 0.6 s gives 36, plus the first frame.
        const int frames = 1 + static_cast<int>(std::lround(c.duration * 60));
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // Measured in units of the punch, so 1 is the full punch and a negative value is a
            // swing past the start to the other side.
            const float offset = (target->localScale().x - c.start.x) / c.punch.x;
            highest = std::max(highest, offset);
            lowest = std::min(lowest, offset);
        }
        EXPECT_GT(highest, 0.8f);
        EXPECT_LE(highest, 1.0f);
        // With elasticity 0 the scale returns without dipping below its start; with 1 it swings
        // more than half the punch the other way.
        if (c.elasticity == 0)
            EXPECT_GE(lowest, 0.0f);
        else
            EXPECT_LT(lowest, -0.5f);
        EXPECT_EQ(target->localScale(), c.start);
        EXPECT_EQ(completes, 1);
    }
}

} // namespace
