/*
 * Each test boots the engine from scene 0 with a data folder of its own, then moves it on by hand
 * through Step, which runs one frame and notes a change of scene. Run and RunUntil are built on
 * Step, so frames run through them are noted as well. Fades take another path: the event manager
 * calls a static listener, which writes through a static pointer into the list of the running
 * test. StartIntro has to come before SceneTime and before the scene list is read, because it sets
 * the first entry and takes the reference that keeps the intro reachable.
 */
#pragma once
// The whole game started from its scene files on a first run (no save), stepped headless at
// 60 frames a second, with the intro's scene and the fades it starts written down as they happen.

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Screen.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Button.h"
#include "game/audio/Sounds.h"
#include "game/core/EventManager.h"
#include "game/core/Flash.h"
#include "game/core/Main.h"
#include "game/core/Model.h"
#include "game/core/SaveLoad.h"
#include "game/levels/level14/Level14.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/setup/GameSetup.h"
#include "game/ui/IntroScreen.h"
#include "game/ui/LevelUI.h"
#include "game/world/Chapter.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

struct IntroFixture : ::testing::Test {
    static constexpr float FRAME = 1 / 60.f;

    // One scene of the intro and the game time at which it began.
    struct SceneStart {
        int scene;
        double time;
    };

    // The listener is static and has no fixture to write to, so this points at the running test's
    // fadesStarted. Outside SetUp and TearDown it is null, and RecordFade then drops the event.
    static inline std::vector<Flash::FlashType>* introFades = nullptr;

    engine::Engine engine;
    std::string dataDir;
    double time = 0;
    std::vector<SceneStart> scenes;
    std::vector<Flash::FlashType> fadesStarted;
    engine::Log::Sink previousSink;

    // Runs once for each suite derived from this fixture, so a process that runs two such suites
    // registers the components twice.
    static void SetUpTestSuite() {
        engine::Resources::SetRoots(
            {std::string(TM_BINARY_DIR) + "/assets", std::string(TM_SOURCE_DIR) + "/assets"});
        GameSetup::RegisterAllComponents();
    }

    void SetUp() override {
        // This state is static and would carry over from the test before, so it is reset before
        // the first scene is asked for.
        EventManager::ResetForTests();
        SendMsgAndroidUtil::ResetForTests();
        Model::Reset();
        SaveLoad::data.reset();
        Main::launchStartLevel = 0;
        Main::showIntro = false;
        dataDir = (std::filesystem::path(::testing::TempDir()) /
                   ("intro-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                      .string();
        // A run that broke off before TearDown can leave files behind, and a save among them would
        // spoil the first run.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
        engine::Screen::SetSize(1920, 1080);
        engine::ConnectEngineServices(engine);
        engine::MaterialLibrary::Global().LoadFromAssets();
        engine.scenes().SetBuildList(GameSetup::BuildList());
        previousSink = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        // The pointer and the listener are in place before the scene load is requested, so fades
        // from the very first frame are recorded.
        introFades = &fadesStarted;
        EventManager::OnSystemEvent.Add(&IntroFixture::RecordFade);
        engine.scenes().LoadSceneAsync(0, engine::LoadSceneMode::Single);
    }

    void TearDown() override {
        // The engine is declared before fadesStarted and so is destroyed after it. With the
        // pointer cleared here, a fade event that late finds no list instead of a dead one.
        introFades = nullptr;
        engine::Log::SetSink(previousSink);
        EventManager::ResetForTests();
        std::filesystem::remove_all(dataDir);
    }

    static void RecordFade(EventManager::SystemEventType type, EventPayload data) {
        if (introFades && type == EventManager::SystemEventType::StartFlash)
            introFades->push_back(data.AsEnum<Flash::FlashType>());
    }

    // The intro played in this test; it outlives the hand-over until its chapter is unloaded.
    engine::Ref<Level14> played;

    // Before StartIntro this follows the static instance. Afterwards the kept reference wins, so
    // the last scene can still be read once introInstance has been emptied.
    Level14* Intro() const { return played ? played.get() : Level14::introInstance.get(); }
    // Zero means that there is no intro, and Step does not record it, so unloading the chapter
    // adds no entry.
    int Scene() const { return Intro() ? Intro()->currentScene : 0; }
    LevelUI* Hud() const { return LevelUI::instance.get(); }

    void Step() {
        engine.Step(FRAME);
        time += FRAME;
        const int scene = Scene();
        if (scene != 0 && (scenes.empty() || scenes.back().scene != scene))
            scenes.push_back({scene, time});
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: Run(0.1) gives 6.5, cut to 6. Without it, a
        // product a hair below 6 would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            Step();
    }
    bool RunUntil(const std::function<bool()>& condition, double limit) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step. A limit of 10 allows 600 steps of game time.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (condition())
                return true;
            Step();
        }
        return condition();
    }

    // Plays until the intro starts its next fade.
    bool RunUntilIntroFade(double limit) {
        const auto started = [&] {
            return static_cast<int>(
                std::count(fadesStarted.begin(), fadesStarted.end(), Flash::FlashType::Intro));
        };
        // Comparing with the count at the call keeps earlier fades from ending the wait at once.
        const int before = started();
        return RunUntil([&] { return started() > before; }, limit);
    }

    // Starts the game and plays until the intro shows its first scene.
    void StartIntro() {
        ASSERT_TRUE(RunUntil([&] { return Scene() == Level14::HELICOPTER; }, 10));
        played = Level14::introInstance;
        // Whatever was noted while loading is dropped, so that index 0 is the flight and its time
        // is the frame on which it was first seen.
        scenes.clear();
        scenes.push_back({Level14::HELICOPTER, time});
    }
    double SceneTime() const { return time - scenes.back().time; }
    bool ReachedStartScreen() const {
        const Main* main = Main::instance.get();
        const Chapter* shown = Chapter::instance.get();
        // The flash is looked at last, once the start chapter is there; while a fade is still
        // running the start screen does not count as reached.
        return main && main->location == Main::Location::NONE && shown && shown->id == 1 &&
               !Flash::instance->active;
    }

    bool SkipAreaShown() const {
        return Hud() && Hud()->introSkipArea && Hud()->introSkipArea->gameObject()->activeInHierarchy();
    }
    bool SkipButtonShown() const {
        return Hud() && Hud()->skipButton && Hud()->skipButton->gameObject()->activeInHierarchy();
    }
    bool Shown(const engine::Ref<engine::GameObject>& object) const {
        return object && object->activeInHierarchy();
    }
    bool HelicopterHeard() const {
        const Sounds* sounds = Sounds::instance.get();
        if (!sounds)
            return false;
        for (const auto& ref : sounds->efxSources)
            if (const engine::AudioSource* source = ref.get();
                source && source->isPlaying() && source->clip() && source->clip()->name() == "helicopter6")
                return true;
        return false;
    }

    // A press and release on the middle of the screen, through the input path.
    void TapScreen() {
        auto& input = engine.Service<engine::Input>();
        // Press and release each get a frame of their own, so a tap takes two frames. The point is
        // the centre of the 1920 x 1080 screen set in SetUp.
        input.Feed({{{0, {960, 540}}}, {}});
        Step();
        input.Feed({});
        Step();
    }
};
