#pragma once

#include "app/AutomationTargets.h"
#include "app/EngineSetup.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/Screen.h"
#include "game/core/Main.h"
#include "game/core/SaveLoad.h"
#include "game/setup/GameStatics.h"
#include "tools/save-recipe/SaveRecipe.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

// The game started as the executable starts it headless (same data folder handling, asset roots,
// component table, build list and first scene), on a data folder of the test's own.
class BootFixture : public ::testing::Test {
public:
    std::string dataDir;
    std::optional<engine::Engine> engine;
    engine::Log::Sink previousSink;

    // Starts with the save of a playthrough's data folder recipe (empty: a first run) and the
    // level given on the command line (0: none).
    void Boot(const std::string& saveFolder, int startLevel) {
        ResetGameStatics();
        namespace fs = std::filesystem;
        dataDir = (fs::path(::testing::TempDir()) /
                   ("boot-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(getpid())))
                      .string();
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        if (!saveFolder.empty()) {
            std::ifstream recipe(fs::path(TM_SOURCE_DIR) / "tests/playthrough" / saveFolder / "save.recipe");
            std::stringstream text;
            text << recipe.rdbuf();
            std::string error;
            const auto record = SaveRecipe::Parse(text.str(), &error);
            ASSERT_TRUE(record && SaveLoad::Write(dataDir, *record)) << saveFolder << ": " << error;
        }
        engine::Application::SetPersistentDataPath(dataDir);
        engine::JavaBridge::SetFactory(engine::JavaBridge::DesktopFactory(2.0f));
        engine::Application::PinRandomSeed(1);
        Main::launchStartLevel = startLevel;
        Main::analyticsSinkPath = (fs::path(dataDir) / "analytics.jsonl").string();
        engine::Screen::SetSize(1920, 1080);
        SetUpAssetRoots((std::string(TM_BINARY_DIR) + "/app/thoughtmaze").c_str());
        previousSink = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        engine.emplace();
        ASSERT_TRUE(LoadStartScene(*engine));
    }
    void TearDown() override {
        engine.reset();
        engine::Log::SetSink(previousSink);
        ResetGameStatics();
        std::filesystem::remove_all(dataDir);
    }

    void Step() { engine->Step(1.0f / 60.0f); }
    // Automation commands through the real input path; the failure text when one fails.
    std::string Run(const std::string& script) {
        engine::ScriptRunner runner(*engine);
        AddEngineAutomation(runner);
        AddGameAutomation(runner);
        runner.SetStepper([this] { Step(); });
        std::ostringstream out, err;
        const auto result = runner.Run(engine::ParseScript(script), out, err);
        return result == engine::ScriptRunner::Result::Passed ? "" : err.str();
    }
};
