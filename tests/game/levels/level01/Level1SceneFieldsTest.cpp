/*
 * Loads a scene file into a fresh engine and checks that values and references written there
 * arrive in Level1 and its views. A renamed or unregistered field shows up here as a value that
 * did not load.
 */
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/levels/level01/ContainerView.h"
#include "game/levels/level01/DoorLockView.h"
#include "game/levels/level01/Level1.h"
#include "game/levels/level01/StoneCube.h"
#include "game/levels/level01/StoneView.h"
#include "game/setup/GameSetup.h"
#include "game/tutorial/Tutorial.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Scene files name the level's fields; this one names every field level 1 and its views have.
TEST(Level1SceneFieldsTest, EveryFieldLoadsByItsName) {
    engine::Engine engine;
    // Must come before loading, since the scene names its components by type.
    GameSetup::RegisterAllComponents();
    // An absolute path from the build's source directory, so the test runs from any working
    // directory.
    const std::string file = TM_SOURCE_DIR "/tests/game/levels/level01/scenes/Level1Fields.scene.json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    engine::Scene* scene = engine.scenes().activeScene();
    ASSERT_TRUE(engine::SceneLoader::LoadSceneJson(engine::SceneLoader::Parse(text.str(), file), file, *scene,
                                                   &error))
        << error;

    auto* level = scene->Find("Level1")->GetComponent<Level1>();
    ASSERT_TRUE(level);
    // The expected values repeat those in the scene file; change both together.
    EXPECT_FALSE(level->canStartTutorial);
    EXPECT_EQ(level->bars.size(), 2u);
    EXPECT_TRUE(level->smallStone && level->bigStone && level->door && level->yellowGlimpse &&
                level->corkscrew && level->handleStone && level->stoneParticles && level->tutorial);
    auto* container = scene->Find("Level1/Views/Container")->GetComponent<ContainerView>();
    EXPECT_EQ(container->door2MaxAngle, -120);
    EXPECT_EQ(container->doorEasing, 8);
    // Reading an id through the pointer shows that the reference leads to the right component, not
    // just to some object.
    EXPECT_EQ(container->rightDoor->componentId, "woodenChestDoor001");
    auto* stones = scene->Find("Level1/Views/Stones")->GetComponent<StoneView>();
    // Stops here on a wrong count, as the next lines index the first stone.
    ASSERT_EQ(stones->stones.size(), 1u);
    EXPECT_EQ(stones->stones[0]->alternativeState, 2);
    EXPECT_EQ(stones->stones[0]->correctStateMat, "stoneLit");
    auto* lock = scene->Find("Level1/Views/DoorLock")->GetComponent<DoorLockView>();
    EXPECT_EQ(lock->keyUnlockedPos, engine::Vec3(1, 2, 3));
    EXPECT_FALSE(lock->canSkip) << "the padlock sells no skip unless the scene says so";
}

} // namespace
