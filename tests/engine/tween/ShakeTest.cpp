/*
 * Shakes transforms and checks that the offset stays bounded and that the rest pose comes back
 * exactly, whether the shake ends by itself or through StopAll. A seeded run outside the fixture
 * checks repeatability.
 */
#include "engine/tween/Shake.h"

#include "TweenFixture.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <vector>

using namespace engine;
using namespace engine::tweentest;

namespace {

using ShakeTest = TweenTest;

TEST_F(ShakeTest, PositionShakeStaysWithinItsStrengthAndEndsOnTheRestPose) {
    const Vec3 rest(1, 2, 3);
    target->SetLocalPosition(rest);
    int completes = 0;
    Shake::Position(target, 0.5f, 0.3f, 20).OnComplete([&] { ++completes; });
    float farthest = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const Vec3 offset = target->localPosition() - rest;
        // Strength limits each axis separately, so the largest component is measured, not the
        // length.
        farthest = std::max(farthest, std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)}));
    }
    EXPECT_GT(farthest, 0.05f);
    EXPECT_LE(farthest, 0.3f + 1e-6f);
    // The 31st frame reaches 0.5 s, where the offset is dropped.
    Frames(1);
    EXPECT_EQ(target->localPosition(), rest);
    EXPECT_EQ(completes, 1);
}

TEST_F(ShakeTest, StopAllPutsEveryShakeBackAtOnce) {
    Transform* other = NewTransform("other");
    const Quat rest = QuatFromEuler({10, 20, 30});
    other->SetLocalRotation(rest);
    int completes = 0;
    Shake::Position(target, 2, 1).OnComplete([&] { ++completes; });
    Shake::Rotation(other, 2, Vec3(5, 5, 0));
    Frames(10);
    EXPECT_NE(target->localPosition(), Vec3(0));
    EXPECT_NE(other->localRotation(), rest);
    Shake::StopAll();
    // Restored within the StopAll call, before another frame runs.
    EXPECT_EQ(target->localPosition(), Vec3(0));
    EXPECT_EQ(other->localRotation(), rest);
    Frames(150);
    // Stopping is not completing, even once the original 120 frames have passed.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(target->localPosition(), Vec3(0));
}

TEST_F(ShakeTest, MovesMadeDuringTheShakeBecomeTheRestPose) {
    // A camera that follows its target in LateUpdate-like code while shaking.
    Shake::Position(target, 0.5f, 0.2f);
    for (int i = 0; i < 31; ++i) {
        target->SetLocalPosition(target->localPosition() + Vec3(0, 0, 1));
        Frames(1);
    }
    // The 31 moves of 1 survive, so the shake removes only its own offset rather than restoring
    // the starting pose.
    ExpectNear(target->localPosition(), {0, 0, 31}, 1e-4f);
}

TEST_F(ShakeTest, AbsurdSettingsStayBoundedAndStillEndAtRest) {
    Shake::Position(target, 1e30f, 0.1f, 1 << 30);
    Shake::Rotation(NewTransform(), std::nanf(""), 5, -3, std::nanf(""));
    Frames(2);
    // With 0.1 on each axis the longest offset is 0.1 * sqrt(3), about 0.173.
    EXPECT_LE(glm::length(target->localPosition()), 0.2f);
    Shake::StopAll();
    EXPECT_EQ(target->localPosition(), Vec3(0));
}

// Each track gets a fresh Engine, and the seed is set before the shake starts so that it governs
// the whole track.
std::vector<Vec3> ShakeTrack(uint32_t seed) {
    Engine engine;
    Transform* t = GameObject::Create("camera")->transform();
    Shake::SetSeed(seed);
    Shake::Position(t, 0.5f, 1);
    std::vector<Vec3> track;
    for (int i = 0; i < 30; ++i) {
        engine.Step(kFrame);
        track.push_back(t->localPosition());
    }
    return track;
}

TEST(ShakeSeedTest, TheSameSeedShakesTheSameWay) {
    EXPECT_EQ(ShakeTrack(7), ShakeTrack(7));
    // A different seed must change the track, or ignoring the seed would pass too.
    EXPECT_NE(ShakeTrack(7), ShakeTrack(8));
}

} // namespace
