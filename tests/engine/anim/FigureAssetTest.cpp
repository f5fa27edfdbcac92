/*
 * Instantiates the real character prefabs and checks that their animator controller, clips and
 * body parts work together. Most checks run once per prefab: Spawn creates the figure and stores
 * its Animator, the test sets parameters or plays a state, and Frames advances the engine so that
 * transitions and events happen. Tags, captured log lines and world-space mesh bounds serve as the
 * evidence. A separate test compares the variants with the plain figure side by side.
 */
#include "AnimFixture.h"
#include "FigureAssets.h"

#include <gmock/gmock.h>

namespace engine::animtest {
namespace {

class FigureAssetTest : public ::testing::TestWithParam<const char*> {
protected:
    // Uses EXPECT because fatal assertions cannot be used in a function that returns a value. The
    // figure and animator may therefore be null afterwards, and callers must assert both before
    // using them.
    GameObject* Spawn() {
        GameObject* figure = SceneLoader::Instantiate(GetParam());
        EXPECT_TRUE(figure) << GetParam();
        if (figure) {
            animator = figure->GetComponent<Animator>();
            EXPECT_TRUE(animator);
        }
        return figure;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(kFrame);
    }

    Engine engine;
    GameAssets assets;
    // Constructed after assets, so it cannot hold lines logged while the materials were loading.
    LogCapture log;
    Animator* animator = nullptr;
};

TEST_P(FigureAssetTest, BuildsAndBindsEveryClipWithoutComplaint) {
    GameObject* figure = Spawn();
    ASSERT_TRUE(figure && animator);
    EXPECT_TRUE(animator->bindErrors().empty()) << ::testing::PrintToString(animator->bindErrors());
    Frames(2);
    EXPECT_TRUE(log.lines.empty()) << ::testing::PrintToString(log.lines);
    const Bounds bounds = VisibleBounds(*figure);
    EXPECT_NEAR(bounds.min.y, 0, 0.02f);
    EXPECT_GT(bounds.max.y, 1.6f);
    EXPECT_LT(bounds.max.y, 1.85f);
}

TEST_P(FigureAssetTest, ControllerDrivesIdleWalkInteractClimbAndTeleport) {
    ASSERT_TRUE(Spawn() && animator);
    Frames(1);
    EXPECT_TRUE(animator->IsTag("Idle"));
    // One state answers to several tags here: IsTag accepts "Locomotion" in both Idle and Walk,
    // while GetCurrentStateTag gives the single tag "Walk" below.
    EXPECT_TRUE(animator->IsTag("Locomotion"));
    animator->SetFloat("Speed", 1.2f);
    Frames(12);
    EXPECT_EQ(animator->GetCurrentStateTag(), "Walk");
    EXPECT_TRUE(animator->IsTag("Locomotion"));
    animator->SetFloat("Speed", 0);
    Frames(12);
    animator->SetTrigger("Interact");
    Frames(12);
    EXPECT_EQ(animator->GetCurrentStateTag(), "Interact");
    // No parameter changes during these frames, so the figure must return to Idle by itself once
    // the interaction ends.
    Frames(90);
    EXPECT_EQ(animator->GetCurrentStateTag(), "Idle");
    animator->SetBool("Climb", true);
    Frames(15);
    EXPECT_EQ(animator->GetCurrentStateTag(), "Climb");
    // Both are set with no frame between them, so Teleport has to be reached within ten frames of
    // leaving the climb.
    animator->SetBool("Climb", false);
    animator->SetTrigger("Teleport");
    Frames(10);
    EXPECT_EQ(animator->GetCurrentStateTag(), "Teleport");
    Frames(100);
    EXPECT_EQ(animator->GetCurrentStateTag(), "Idle");
    animator->SetTrigger("Talk");
    Frames(15);
    EXPECT_EQ(animator->GetCurrentStateTag(), "Talk");
}

// A footstep is heard as that foot lands: on the ground and ahead of the other.
TEST_P(FigureAssetTest, FootstepsFireAtFootContact) {
    GameObject* figure = Spawn();
    ASSERT_TRUE(figure && animator);
    auto* listener = figure->AddComponent<Behaviour>();
    std::vector<std::string> steps;
    // Turns "L" or "R" into a mesh name such as "FootLMesh" and gives its bounds at the moment of
    // the call, which inside the callback is the pose that fired the event.
    auto foot = [&](const std::string& side) {
        Transform* mesh = figure->transform()->FindDeep("Foot" + side + "Mesh");
        return mesh->gameObject()->GetComponent<MeshRenderer>()->worldBounds();
    };
    animator->RegisterEvent(listener, "Footstep", [&](const AnimationEventArgs& e) {
        steps.push_back(e.stringParameter);
        const Bounds landing = foot(e.stringParameter == "left" ? "L" : "R");
        const Bounds other = foot(e.stringParameter == "left" ? "R" : "L");
        EXPECT_LT(landing.min.y, 0.04f) << e.stringParameter;
        // Forward is +z, so the landing foot's front edge must lead the other's by more than 0.2.
        EXPECT_GT(landing.max.z, other.max.z + 0.2f) << e.stringParameter;
    });
    animator->SetFloat("Speed", 1);
    animator->Play("Walk");
    Frames(121);
    // Two whole left-right cycles and the first step of a third make five events.
    EXPECT_EQ(steps, (std::vector<std::string>{"left", "right", "left", "right", "left"}));
}

// Test names may not contain a slash, so the 11 characters of "characters/" are cut:
// "characters/Figure" becomes "Figure".
INSTANTIATE_TEST_SUITE_P(Characters, FigureAssetTest,
                         ::testing::Values("characters/Figure", "characters/PlayerFigure",
                                           "characters/FishermanFigure"),
                         [](const auto& param) { return std::string(param.param).substr(11); });

TEST(FigureVariantTest, VariantsDressTheFigureByOverrides) {
    Engine engine;
    GameAssets assets;
    auto active = [](GameObject* figure, const char* part) {
        return figure->transform()->FindDeep(part)->gameObject()->activeInHierarchy();
    };
    GameObject* player = SceneLoader::Instantiate("characters/PlayerFigure");
    GameObject* fisherman = SceneLoader::Instantiate("characters/FishermanFigure");
    // The plain figure is created after both variants, so an override that leaked into the shared
    // prefab would show up on it.
    GameObject* plain = SceneLoader::Instantiate("characters/Figure");
    ASSERT_TRUE(player && fisherman && plain);
    engine.Step(kFrame);
    EXPECT_TRUE(active(player, "Scarf"));
    EXPECT_FALSE(active(player, "Hat"));
    for (const char* part : {"Hat", "Beard", "Coat"}) {
        EXPECT_TRUE(active(fisherman, part)) << part;
        EXPECT_FALSE(active(plain, part)) << part;
    }
    auto colour = [](GameObject* figure, const char* part) {
        return figure->transform()
            ->FindDeep(part)
            ->gameObject()
            ->GetComponent<MeshRenderer>()
            ->material.colour;
    };
    EXPECT_NE(colour(player, "TorsoMesh"), colour(plain, "TorsoMesh"));
}

} // namespace
} // namespace engine::animtest
