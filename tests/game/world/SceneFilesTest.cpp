// The authored main and chapter scenes: they load, and every level in them can be started and left.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/scene/NavSurface.h"
#include "engine/platform/Application.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/setup/EngineSetup.h"
#include "game/audio/AudioComponents.h"
#include "game/core/CoreComponents.h"
#include "game/core/EventManager.h"
#include "game/core/Flash.h"
#include "game/core/Main.h"
#include "game/core/Model.h"
#include "game/core/SaveLoad.h"
#include "game/platform/PlatformComponents.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/setup/GameSetup.h"
#include "game/world/Chapter.h"
#include "game/world/ChapterManager.h"
#include "game/world/Level.h"
#include "game/world/WorldComponents.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The order fixes the build index: Main is 0, which StartAt loads by number, and each chapter has
// its own number as its index.
const char* const kScenes[] = {"Main", "Chapter1", "Chapter2", "Chapter3", "Chapter4", "Chapter5"};

// Runs the real components on the scenes from disk. Loading problems are gathered in errors,
// because the log is muted during the tests.
struct SceneFilesTest : ::testing::Test {
    // Runs once for each suite, and EveryLevelTest inherits it, so components are registered twice
    // when both suites run in one process.
    static void SetUpTestSuite() {
        engine::Resources::SetRoots(
            {std::string(TM_BINARY_DIR) + "/assets", std::string(TM_SOURCE_DIR) + "/assets"});
        GameSetup::RegisterAllComponents();
    }

    engine::Engine engine;
    std::string dataDir;
    std::vector<std::string> errors;
    engine::Log::Sink previousSink;

    // Model, SaveLoad and Main keep their values in statics that outlive a test, so each test
    // starts by putting them back.
    void SetUp() override {
        EventManager::ResetForTests();
        SendMsgAndroidUtil::ResetForTests();
        Model::Reset();
        SaveLoad::data.reset();
        Main::launchStartLevel = 0;
        // Each test gets its own folder, with the name cut to 60 characters. The names of the
        // parameterised tests contain a slash, as in "CanBeLeft/0", which makes a nested folder
        // and is why create_directories is used below.
        dataDir = (std::filesystem::path(::testing::TempDir()) /
                   ("scenes-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                       .substr(0, 60))
                      .string();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
        engine::ConnectEngineServices(engine);
        engine::MaterialLibrary::Global().LoadFromAssets();
        std::vector<engine::SceneBuildEntry> list;
        for (const char* name : kScenes) {
            const std::string sceneName = name;
            // The name is captured by value because the loader runs long after this loop.
            // Capturing this is fine, as the engine holding the list is a member of the fixture.
            list.push_back({sceneName, [this, sceneName](engine::Scene& scene) {
                                std::string error;
                                const auto path =
                                    engine::Resources::Resolve("scenes/" + sceneName, {".scene.json"});
                                // The path is dereferenced only if the file was found; otherwise
                                // the entry in errors says "missing" instead of giving a loader
                                // message.
                                const bool loaded =
                                    path && engine::SceneLoader::LoadSceneFile(*path, scene, &error);
                                if (!loaded)
                                    errors.push_back(sceneName + ": " + (path ? error : "missing"));
                                return loaded;
                            }});
        }
        engine.scenes().SetBuildList(std::move(list));
        previousSink = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    }
    void TearDown() override {
        engine::Log::SetSink(previousSink);
        EventManager::ResetForTests();
        std::filesystem::remove_all(dataDir);
    }
    // Checks before each step, so a condition that already holds costs no frame. The default limit
    // of 10 allows 600 steps, with one last check after them.
    bool RunUntil(const std::function<bool()>& condition, double limit = 10) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (condition())
                return true;
            engine.Step(1 / 60.f);
        }
        return condition();
    }

    // Starts the game with a start level, as the command line does, until the level plays.
    void StartAt(int levelId) {
        GameData returning;
        // The same for every start level, even 14, so the level reached comes from
        // launchStartLevel and not from saved progress.
        returning.lastCompleteLevel = 1;
        SaveLoad::data = returning;
        Main::launchStartLevel = levelId;
        // Only begins the load; the frames stepped by RunUntil carry it through. The save data and
        // start level must be in place before this.
        engine.scenes().LoadSceneAsync(0, engine::LoadSceneMode::Single);
        // Flash::instance is read only once a level exists, as it may still be null while the main
        // scene loads.
        ASSERT_TRUE(RunUntil([] { return Level::instance && !Flash::instance->active; })) << levelId;
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
};

struct EveryLevelTest : SceneFilesTest, ::testing::WithParamInterface<int> {};

TEST_P(EveryLevelTest, TheLevelStartsInItsChapterAndCanBeLeft) {
    const int levelId = GetParam();
    StartAt(levelId);
    EXPECT_EQ(Level::instance->id, levelId);
    ASSERT_TRUE(Chapter::instance);
    // The expected chapter comes from the game's own mapping, so this checks that the scene files
    // agree with it.
    EXPECT_EQ(Chapter::instance->id, ChapterManager::GetChapterFromLevel(levelId));
    EXPECT_TRUE(Chapter::instance->content->activeSelf());
    EXPECT_EQ(Main::instance->location, Main::Location::GAME);

    Main::instance->GotoLevelSelect(true, true, false);
    ASSERT_TRUE(RunUntil([] { return !Flash::instance->active; }));
    EXPECT_EQ(Main::instance->location, Main::Location::LEVEL_SELECT);
    EXPECT_FALSE(Chapter::instance->active) << "the played chapter is paused behind the level list";
}

TEST_F(SceneFilesTest, TheTurnedWorldOfChapterThreeGetsItsFloorBeforeItsThirdLevel) {
    StartAt(9);
    const Level* level = Level::instance.get();
    // ASSERT ends the test here, which keeps floor[0] from being read in an empty list; the null
    // check on the surface does the same for hasData.
    ASSERT_FALSE(level->floor.empty());
    const auto* surface = level->floor[0]->GetComponent<engine::NavSurface>();
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(level->floor[0]->activeInHierarchy());
    EXPECT_TRUE(surface->hasData()) << "navigation was built for the level being started";
}

// The end of the range is excluded, so this covers levels 1 to 14. Test names count from 0, so the
// one ending in /0 plays level 1.
INSTANTIATE_TEST_SUITE_P(ScenesOnDisk, EveryLevelTest, ::testing::Range(1, 15));

} // namespace
