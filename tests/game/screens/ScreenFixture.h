/*
 * Gives screen tests a running engine and a known starting state. SetUp clears the static game
 * state it relies on, points the asset roots, language, settings and screen size at test values,
 * and only then initialises the model and makes the canvas. Tests create prefabs under that canvas
 * with Make or MakeScreen and let time pass with Step. TearDown clears the events and the settings
 * pointer, puts the old asset roots back and deletes the test's data folder. LogCapture works on
 * its own and can be used with or without the fixture.
 */
#pragma once
// An engine with the game's language and memory colours, a 1920×1080 canvas, and the menu
// screens' prefabs made on it.

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Case.h"
#include "game/core/EventManager.h"
#include "game/core/Model.h"
#include "game/core/SaveLoad.h"
#include "game/core/ScaleManager.h"
#include "game/core/Settings.h"
#include "game/hints/HintsComponents.h"
#include "game/memories/MemoryComponents.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/text/Language.h"
#include "game/text/TextComponents.h"
#include "game/ui/ScreenComponents.h"
#include "game/ui/WindowComponents.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The function-local static runs the lambda on the first call only, so each test may call this
// without adding the types to the global registry twice.
inline void RegisterScreenTestComponents() {
    static const bool registered = [] {
        engine::RegisterEngineComponents();
        auto& registry = engine::ComponentRegistry::Global();
        RegisterTextComponents(registry);
        RegisterWindowComponents(registry);
        RegisterScreenComponents(registry);
        RegisterMemoryComponents(registry);
        RegisterHintsComponents(registry);
        return true;
    }();
    (void)registered;
}

// The memory colours and pictures the game ships with (assets/art/glimpse-colours.json).
inline Settings MemorySettings() {
    Settings s;
    // 36 values between 0 and 4, the same range as the positions in the two five-entry lists
    // below. Both lists name the colours in the same order, so one position stands for the small
    // and the big picture of one colour.
    s.glimpseColors = {0, 3, 2, 3, 2, 1, 0, 3, 4, 2, 3, 0, 4, 2, 0, 1, 1, 4,
                       0, 4, 1, 0, 2, 1, 3, 2, 1, 3, 1, 0, 3, 2, 4, 0, 4, 3};
    s.glimpseSmallBackgrounds = {"Memories/SmallYellow", "Memories/SmallCoral", "Memories/SmallTeal",
                                 "Memories/SmallViolet", "Memories/SmallGreen"};
    s.glimpseBigBackgrounds = {"Memories/BigYellow", "Memories/BigCoral", "Memories/BigTeal",
                               "Memories/BigViolet", "Memories/BigGreen"};
    return s;
}

// Collects the log lines written during a test.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The sink captures this, so the object has to stay in place while it is installed.
        // SetSink hands back the sink it replaced, which the destructor needs.
        previous_ = engine::Log::SetSink(
            [this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    // Runs before lines is destroyed, so no later log call writes into a dead vector. Nested
    // captures have to end in reverse order for the right sink to come back.
    ~LogCapture() { engine::Log::SetSink(previous_); }
    // Matches part as a plain substring within a single line, so text spread over two log calls is
    // not found.
    bool Contains(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

private:
    engine::Log::Sink previous_;
};

class ScreenFixture : public ::testing::Test {
protected:
    engine::Engine engine;
    // Settings::instance points here from SetUp to TearDown, so a test can change a value in
    // place.
    Settings settings = MemorySettings();
    engine::Canvas* canvas = nullptr;
    std::string dataDir;

    void SetUp() override {
        RegisterScreenTestComponents();
        EventManager::ResetForTests();
        SendMsgAndroidUtil::ResetForTests();
        SaveLoad::data.reset();
        Model::Reset();
        previousRoots_ = engine::Resources::roots();
        // Has to come before Language::Load, which looks for its file under these roots.
        engine::Resources::SetRoots({std::string(TM_SOURCE_DIR) + "/assets"});
        Language::Load("English");
        Settings::instance = &settings;
        engine::Screen::SetSize(1920, 1080);
        ScaleManager::Init();
        // The test's name is part of the folder name, which keeps saved data of differently named
        // tests apart.
        dataDir =
            (std::filesystem::path(::testing::TempDir()) /
             ("screens-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                .string();
        std::filesystem::create_directories(dataDir);
        // Set before Model::Init, so that saved data is looked for in this test's folder and not
        // under an earlier path.
        engine::Application::SetPersistentDataPath(dataDir);
        Model::Init();
        canvas = MakeCanvas();
    }
    void TearDown() override {
        EventManager::ResetForTests();
        // The settings member dies with the fixture, so the static pointer must not outlive it.
        Settings::instance = nullptr;
        engine::Resources::SetRoots(previousRoots_);
        std::filesystem::remove_all(dataDir);
    }

    engine::Canvas* MakeCanvas() {
        auto* go = engine::GameObject::Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
        auto* c = go->AddComponent<engine::Canvas>();
        c->referenceResolution = {1920, 1080};
        c->matchWidthOrHeight = 0.5f;
        engine.Service<engine::CanvasRegistry>().Refresh();
        return c;
    }

    engine::GameObject* Make(const std::string& prefab) {
        return engine::SceneLoader::Instantiate(prefab, canvas->transform());
    }
    // Gives null both when the prefab yields no object and when that object has no T, so a test
    // should assert on the result before using it.
    template <class T> T* MakeScreen(const std::string& prefab) {
        engine::GameObject* go = Make(prefab);
        return go ? go->GetComponent<T>() : nullptr;
    }

    void Step(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame: 0.25 s gives 15 frames,
        // 0.01 s gives 0.6 + 0.5 = 1.1 and so one frame, and 0.005 s gives 0.8 and so none.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i)
            engine.Step(1 / 60.f);
    }

private:
    std::vector<std::string> previousRoots_;
};
