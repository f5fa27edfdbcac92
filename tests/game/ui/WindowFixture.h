/*
 * Gives window tests a small running game that moves only when the test steps it. SetUp clears the
 * static state, builds the scene and lets Main start it; a test then acts on the manager and
 * advances time with Step, Run or PressBack. The component types and resource roots have to be in
 * place before the prefab is instantiated, and Main needs its fields before it is enabled. A test
 * that wants to see what goes over the system channel adds a SystemEventLog.
 */
#pragma once
// The main scene's window set as the game builds it: a canvas at the reference resolution, the
// Windows prefab under it, the application root that starts the window manager and routes the
// back key, and the sound manager whose switches the options window flips.

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/Sounds.h"
#include "game/core/EventManager.h"
#include "game/core/Main.h"
#include "game/core/SaveLoad.h"
#include "game/hints/HintsComponents.h"
#include "game/memories/MemoryComponents.h"
#include "game/promo/PromoComponents.h"
#include "game/text/Language.h"
#include "game/text/TextComponents.h"
#include "game/ui/ScreenComponents.h"
#include "game/ui/WindowComponents.h"
#include "game/ui/WindowManager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace windows_test {

namespace fs = std::filesystem;

// The initialiser of a local static runs once per program, so each test may call this and only the
// first call registers anything. The prefabs need these types to build.
inline void RegisterComponentsOnce() {
    static const bool registered = [] {
        engine::RegisterEngineComponents();
        RegisterTextComponents(engine::ComponentRegistry::Global());
        RegisterWindowComponents(engine::ComponentRegistry::Global());
        RegisterHintsComponents(engine::ComponentRegistry::Global());
        RegisterMemoryComponents(engine::ComponentRegistry::Global());
        RegisterScreenComponents(engine::ComponentRegistry::Global());
        RegisterPromoComponents(engine::ComponentRegistry::Global());
        return true;
    }();
    (void)registered;
}

inline engine::Canvas* MakeCanvas() {
    engine::GameObject* go =
        engine::GameObject::Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->matchWidthOrHeight = 0.5f;
    return canvas;
}

// Records the system events fired while it lives.
class SystemEventLog : public engine::Behaviour {
public:
    using Type = EventManager::SystemEventType;
    // Events fired before this call are missing from the log. It is a component on an object of
    // its own, so the caller gets a pointer and does not delete it.
    static SystemEventLog* Make() {
        auto* log = engine::GameObject::Create("EventLog")->AddComponent<SystemEventLog>();
        EventManager::OnSystemEvent.Add(log, &SystemEventLog::Record);
        return log;
    }
    void Record(Type type, EventPayload data) { events.push_back({type, data}); }
    int Count(Type type) const {
        int n = 0;
        for (const auto& e : events)
            n += e.first == type;
        return n;
    }
    // Searches from the newest event back. An empty payload may mean that no such event came or
    // that it carried nothing; Count tells the two apart.
    EventPayload Last(Type type) const {
        for (auto e = events.rbegin(); e != events.rend(); ++e)
            if (e->first == type)
                return e->second;
        return {};
    }
    std::vector<std::pair<Type, EventPayload>> events;
};

// GoogleTest creates a new fixture for each test, so the engine and scene are new each time, while
// the save data, the mute switches and the data path are static and have to be set again in SetUp.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterComponentsOnce();
        engine::Screen::SetSize(1920, 1080);
        engine::Resources::SetRoots({TM_SOURCE_DIR "/assets", TM_BINARY_DIR "/assets"});
        // A folder left by an earlier program with the same process id would bring its files
        // along. A missing folder is no error for remove_all.
        fs::remove_all(dataFolder);
        fs::create_directories(dataFolder);
        engine::Application::SetPersistentDataPath(dataFolder.string());
        SaveLoad::data.reset();
        Sounds::muteSfx = Sounds::muteMusic = false;
        engine::ConnectEngineServices(engine);
        engine::Scene* scene = engine.scenes().CreateScene("Main");
        engine.scenes().SetActiveScene(scene);

        engine::Canvas* canvas = MakeCanvas();
        windowsObject = engine::SceneLoader::Instantiate("ui/Windows", canvas->transform());
        // A fatal failure in SetUp skips the test body, so no test runs with a null manager;
        // TearDown is still called.
        ASSERT_NE(windowsObject, nullptr) << "the Windows prefab must build";
        manager = windowsObject->GetComponent<WindowManager>();

        engine::GameObject* soundsObject = engine::GameObject::Create("Sounds");
        Sounds* sounds = soundsObject->AddComponent<Sounds>();
        sounds->musicSource = soundsObject->AddComponent<engine::AudioSource>();
        sounds->ambienceMusic = soundsObject->AddComponent<engine::AudioSource>();
        sounds->ambienceEfx = soundsObject->AddComponent<engine::AudioSource>();

        // Main starts every subsystem it is given when first enabled.
        engine::GameObject* mainObject = engine::GameObject::Create("Main");
        // Main is added while its object is inactive; on an active one it would be enabled before
        // windows and sounds are set.
        mainObject->SetActive(false);
        main = mainObject->AddComponent<Main>();
        main->windows = windowsObject;
        main->sounds = sounds;
        mainObject->SetActive(true);
        Step();
    }
    void TearDown() override {
        SaveLoad::sources = {};
        fs::remove_all(dataFolder);
    }

    void Step() { engine.Step(1 / 60.f); }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses none:
    // Run(1) makes 60 steps, Run(0.01) makes 1.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            Step();
    }
    // The key is down for exactly one step. The empty frame fed afterwards lifts it, or the next
    // Step would still find it held.
    void PressBack() {
        engine.Service<engine::Input>().Feed(engine::InputFrame{{}, {engine::Key::Back}});
        Step();
        engine.Service<engine::Input>().Feed(engine::InputFrame{});
    }
    float backgroundAlpha() const { return manager->background->alpha(); }
    // The manager's current type counts only while a window is open; otherwise the answer is NONE.
    WindowManager::WindowType shownType() const {
        return manager->isOpen ? manager->currentWindowType : WindowManager::WindowType::NONE;
    }

    // One folder per test program: several of them run at once, and the save folder's lock keeps
    // a second program sharing it from saving.
    fs::path dataFolder = fs::temp_directory_path() / ("tm-windows-test-" + std::to_string(::getpid()));
    // The pointers below refer to objects in this engine's scene and own nothing. They stay null
    // until SetUp reaches them.
    engine::Engine engine;
    engine::GameObject* windowsObject = nullptr;
    WindowManager* manager = nullptr;
    Main* main = nullptr;
};

} // namespace windows_test
