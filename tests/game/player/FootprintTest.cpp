/*
 * Checks the footprints that the player leaves in the sand. The fixture gives the player two foot
 * transforms and a print template, and its tests call ShowStep directly instead of walking, so
 * feet and player stand still. Prints are collected under a separate parent, whose child count and
 * child poses are then examined.
 */
#include "engine/assets/Resources.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

struct FootprintTest : PlayerFixture {
    std::vector<std::string> previousRoots;
    engine::GameObject* prints = nullptr;
    engine::Transform* leftFoot = nullptr;
    engine::Transform* rightFoot = nullptr;

    void SetUp() override {
        PlayerFixture::SetUp();
        previousRoots = engine::Resources::roots();
        engine::Resources::SetRoots({TM_SOURCE_DIR "/tests/game/player/assets"});
        // A root object rather than a child of the player, so prints would stay behind when the
        // player moves.
        prints = engine::GameObject::Create("Prints");
        leftFoot = engine::GameObject::Create("FootL", movement->transform())->transform();
        // The feet are 0.2 apart, far more than the 1e-4 tolerance used below, so a print under
        // the wrong foot is noticed.
        leftFoot->SetLocalPosition({-0.1f, 0, 0});
        rightFoot = engine::GameObject::Create("FootR", movement->transform())->transform();
        rightFoot->SetLocalPosition({0.1f, 0, 0});
        // With a yaw of 30 the expected print yaw is 30 - 90 = -60, which reads back as 300.
        movement->transform()->SetEulerAngles({0, 30, 0});
        movement->sandStepsParent = prints->transform();
        movement->sandStepTemplate = "Footprint";
        movement->leftFoot = leftFoot;
        movement->rightFoot = rightFoot;
    }
    void TearDown() override {
        engine::Resources::SetRoots(previousRoots);
        PlayerFixture::TearDown();
    }
    void Step(float speed) {
        // The speed is static and decides whether ShowStep leaves a print, so it is set before the
        // call.
        PlayerMovement::playerSpeed = speed;
        movement->ShowStep();
    }
};

TEST_F(FootprintTest, StepsAlternateFeetAndTheLastTenStayOnTheGround) {
    Step(1);
    ASSERT_EQ(prints->transform()->childCount(), 1);
    engine::Transform* first = prints->transform()->GetChild(0);
    EXPECT_LT(glm::distance(first->position(), leftFoot->position()), 1e-4f);
    EXPECT_NEAR(first->eulerAngles().y, 300, 0.01f); // the foot's yaw less a quarter turn
    Step(1);
    EXPECT_LT(glm::distance(prints->transform()->GetChild(1)->position(), rightFoot->position()), 1e-4f);

    // This makes 12 steps. The eleventh, a left one, takes over the first print and the twelfth
    // the second, so the count stays at ten and the pointer in first remains valid.
    for (int i = 0; i < 10; ++i)
        Step(1);
    EXPECT_EQ(prints->transform()->childCount(), 10);
    EXPECT_LT(glm::distance(first->position(), leftFoot->position()), 1e-4f); // reused for a left step
}

TEST_F(FootprintTest, NoPrintsWhileBarelyMoving) {
    Step(0.4f);
    EXPECT_EQ(prints->transform()->childCount(), 0);
}

} // namespace
