/*
 * Checks three small motion components by stepping the engine at 60 frames a second: a jump, a
 * camera that switches itself off after a time, and a rig that turns towards the player. The tests
 * compare transforms or the active flag after a known number of frames, and share nothing but the
 * frame helper.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/player/CameraControl.h"
#include "game/player/Jump.h"

#include <gtest/gtest.h>

namespace {

struct MotionBehavioursTest : ::testing::Test {
    engine::Engine engine;
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(1 / 60.f);
    }
};

TEST_F(MotionBehavioursTest, AJumpRisesAndLandsBackAtItsStartingHeight) {
    engine::GameObject* coconut = engine::GameObject::Create("Coconut");
    coconut->transform()->SetPosition({1, 2, 3});
    Jump* jump = coconut->AddComponent<Jump>();
    jump->force = {0.01f, 0.2f, 0};
    jump->rotate = false;
    Frames(1);
    jump->DoJump();
    // The first step gives 2 + 0.2 * 0.97 - 0.01 = 2.184.
    Frames(1);
    // Per frame: the velocity is slowed and pulled down before it moves the object.
    EXPECT_NEAR(coconut->transform()->position().y, 2 + 0.2f * 0.97f - 0.01f, 1e-5f);
    float highest = 0;
    // By the same rule the object climbs for about 15 frames to a height near 3.3 and then falls;
    // 600 frames is only a limit against a jump that never lands.
    for (int i = 0; i < 600 && jump->isMoving(); ++i) {
        Frames(1);
        highest = std::max(highest, coconut->transform()->position().y);
    }
    EXPECT_FALSE(jump->isMoving());
    EXPECT_GT(highest, 3);
    EXPECT_FLOAT_EQ(coconut->transform()->position().y, 2);
    EXPECT_GT(coconut->transform()->position().x, 1.1f);
}

TEST_F(MotionBehavioursTest, TheExtraCameraSwitchesItselfOffAfterTwoSeconds) {
    engine::GameObject* camera = engine::GameObject::Create("ExtraCamera");
    camera->AddComponent<CameraAdd>();
    // 115 frames are about 1.92 s and 125 about 2.08 s, so the two checks enclose the two-second
    // mark.
    Frames(115);
    EXPECT_TRUE(camera->activeSelf());
    Frames(10);
    EXPECT_FALSE(camera->activeSelf());
}

TEST_F(MotionBehavioursTest, TheLookAtRigTurnsTowardsThePointAboveThePlayer) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->transform()->SetPosition({0, 0, 10});
    engine::GameObject* rig = engine::GameObject::Create("Rig");
    auto* control = rig->AddComponent<CameraControl>();
    control->playerPosition = player->transform();
    Frames(3);
    // The rig stays at the origin, so the direction is simply the player's position raised by 1.5.
    const engine::Vec3 towards = glm::normalize(engine::Vec3(0, 1.5f, 10));
    EXPECT_GT(glm::dot(rig->transform()->forward(), towards), 0.9999f);
    player->transform()->SetPosition({10, 0, 0});
    // After a single frame of a turn of roughly 90 degrees, more than 25 degrees must still be
    // left.
    Frames(1);
    const float partway = glm::dot(rig->transform()->forward(), glm::normalize(engine::Vec3(10, 1.5f, 0)));
    EXPECT_LT(partway, 0.9f); // smoothed, not snapped
    Frames(120);
    EXPECT_GT(glm::dot(rig->transform()->forward(), glm::normalize(engine::Vec3(10, 1.5f, 0))), 0.999f);
}

} // namespace
