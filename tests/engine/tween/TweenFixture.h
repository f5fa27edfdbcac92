#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace engine::tweentest {

constexpr float kFrame = 1 / 60.f;

inline void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Rotations equal up to the sign of the quaternion.
inline void ExpectSameRotation(const Quat& a, const Quat& b, float eps = 1e-4f) {
    EXPECT_NEAR(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f, eps);
}

// An engine stepped at fixed 1/60 s frames, with one object to tween.
class TweenTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(kFrame);
    }
    Transform* NewTransform(const char* name = "target") { return GameObject::Create(name)->transform(); }

    Engine engine;
    Transform* target = NewTransform();
};

} // namespace engine::tweentest
