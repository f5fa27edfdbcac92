/*
 * Gives a test a running engine whose scenes are built from code, so that start-up, chapter
 * loading and level starts can be driven frame by frame. SetUp clears static state left by earlier
 * tests, points saved data at a fresh folder and registers the scene builders. A test may then
 * call ReturningPlayer, calls StartGame, and advances time with Run or RunUntil. Results are read
 * from the call log, the list of level starts and the pointers StartGame fills.
 */
#pragma once
// A small world: a main scene with the real controllers (Main, Game, ChapterManager, Flash) and
// stand-ins for the rest, and five chapter scenes built in code with their levels.

#include "FakeSubsystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/core/EventManager.h"
#include "game/core/Flash.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/core/Model.h"
#include "game/core/QualityManager.h"
#include "game/core/SaveLoad.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/world/Chapter.h"
#include "game/world/Chapter03.h"
#include "game/world/ChapterManager.h"
#include "game/world/Level.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

// A level that notes what the world looked like when it started.
class ProbeLevel : public Level {
public:
    // Points at the fixture's levelStarts between SetUp and TearDown; while it is null, Init
    // records nothing.
    static inline std::vector<std::string>* starts = nullptr;
    void Init() override {
        Level::Init();
        // Read after Level::Init, so the line describes the state at that point. Without a chapter
        // instance it says chapter 0 and hidden. Level 4 starting while chapter 2 is shown and
        // current gives "level 4 in chapter 2 shown current 2".
        const Chapter* shown = Chapter::instance.get();
        const bool contentShown = shown && shown->content && shown->content->activeSelf();
        if (starts)
            starts->push_back("level " + std::to_string(id) + " in chapter " +
                              std::to_string(shown ? shown->id : 0) + (contentShown ? " shown" : " hidden") +
                              " current " + std::to_string(ChapterManager::instance->currentChapter));
    }
};

struct WorldFixture : ::testing::Test {
    engine::Engine engine;
    CallLog log;
    std::vector<std::string> levelStarts;
    // This pointer and the ones below stay null until StartGame fills them, so helpers such as
    // Idle need StartGame first.
    engine::Scene* mainScene = nullptr;
    Main* main = nullptr;
    Game* game = nullptr;
    ChapterManager* manager = nullptr;
    Flash* flash = nullptr;
    FakeStartScreen* startScreen = nullptr;
    FakeHud* hud = nullptr;
    FakeGestures* gestures = nullptr;
    QualityManager* quality = nullptr;
    std::string dataDir;

    void SetUp() override {
        // These are statics shared by the tests of one process. Without the resets, listeners, a
        // save or launch options from one test would carry over into the next.
        EventManager::ResetForTests();
        Model::Reset();
        SaveLoad::data.reset();
        SendMsgAndroidUtil::ResetForTests();
        Main::showIntro = false;
        Main::launchStartLevel = 0;
        fakeLog = &log;
        ProbeLevel::starts = &levelStarts;
        // The seed and the test name form the folder name, so differently named tests in a run do
        // not share saved data. Leftovers of an earlier run are deleted before the folder is
        // created.
        dataDir = (std::filesystem::path(::testing::TempDir()) /
                   ("world-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
        // Added before a test can call StartGame, so events raised during start-up are recorded
        // too.
        EventManager::OnSystemEvent.Add(&WorldFixture::RecordSystemEvent);
        BuildList();
    }
    void TearDown() override {
        // Members are destroyed after TearDown in reverse order, so log and levelStarts go before
        // engine. Clearing both pointers here keeps objects still held by the engine from writing
        // into dead records.
        fakeLog = nullptr;
        ProbeLevel::starts = nullptr;
        EventManager::ResetForTests();
        std::filesystem::remove_all(dataDir);
    }
    // The enum value is used directly as an index into names, so the table must keep the order of
    // SystemEventType and gain an entry with each new event. The payload is read as a number just
    // for StartFlash and FlashIn, giving lines such as "sys.FlashIn 2".
    static void RecordSystemEvent(EventManager::SystemEventType type, EventPayload data) {
        static const char* const names[] = {"OpenLevelSelect", "OpenMainMenu",  "BackToGame",
                                            "ChapterLoaded",   "ChapterInited", "ChapterSwitched",
                                            "StartFlash",      "FlashIn",       "FlashOut",
                                            "BoxTapped",       "DialogHidden"};
        std::string line = std::string("sys.") + names[static_cast<int>(type)];
        if (type == EventManager::SystemEventType::StartFlash ||
            type == EventManager::SystemEventType::FlashIn)
            line += " " + std::to_string(data.AsInt());
        Record(line);
    }

    // Returns the component, not the object. Where a field wants the object, StartGame goes back
    // through gameObject().
    template <class T> T* Add(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    // Chapter n holds levels 3n-2 .. 3n (chapter 5: 13 and 14).
    void BuildList() {
        // The Main builder creates nothing because StartGame fills that scene by hand. With Main
        // at index 0, chapter n sits at index n of the list.
        std::vector<engine::SceneBuildEntry> list{{"Main", [](engine::Scene&) { return true; }}};
        for (int n = 1; n <= 5; ++n)
            list.push_back({"Chapter" + std::to_string(n), [n](engine::Scene&) {
                                // The lambda captures n by value because it runs when the scene is
                                // loaded, after this loop has ended.
                                BuildChapter(n);
                                return true;
                            }});
        engine.scenes().SetBuildList(std::move(list));
    }
    static void BuildChapter(int n) {
        engine::GameObject* root = engine::GameObject::Create("Chapter" + std::to_string(n));
        // Chapter 3 has its own class; the rest of the set-up treats it as a plain Chapter.
        Chapter* chapter = n == 3 ? root->AddComponent<Chapter03>() : root->AddComponent<Chapter>();
        chapter->id = n;
        // Player, camera and levels hang below Content, the object ProbeLevel looks at to tell
        // whether a chapter is shown.
        engine::GameObject* content = engine::GameObject::Create("Content", root->transform());
        chapter->content = content;
        engine::GameObject* player = engine::GameObject::Create("Player", content->transform());
        player->AddComponent<FakeMovement>();
        chapter->player = player;
        engine::GameObject* camera = engine::GameObject::Create("Camera", content->transform());
        camera->AddComponent<FakeCamera>();
        chapter->gameCamera = camera;
        const int places = n == 5 ? 2 : 3;
        for (int place = 1; place <= places; ++place) {
            // Chapter 2, place 1 gives 3 * 2 - 3 + 1 = 4; chapter 5, place 2 gives 14. Levels are
            // appended in this order, so place p is at index p - 1 of chapter->levels.
            const int global = 3 * n - 3 + place;
            engine::GameObject* object =
                engine::GameObject::Create("Level" + std::to_string(global), content->transform());
            auto* level = object->AddComponent<ProbeLevel>();
            level->id = global;
            chapter->levels.push_back(level);
        }
    }

    // The main scene with its controllers; Main starts everything when it is enabled.
    void StartGame() {
        mainScene = engine.scenes().CreateScene("Main");
        engine.scenes().SetActiveScene(mainScene);
        flash = Add<Flash>("Flash");
        manager = Add<ChapterManager>("ChapterManager");
        manager->flash = flash;
        engine::GameObject* gameObject = engine::GameObject::Create("Game");
        // Switched off before Game is added, and left off by this method, so its fields are filled
        // while it is inactive.
        gameObject->SetActive(false);
        game = gameObject->AddComponent<Game>();
        hud = Add<FakeHud>("LevelUI");
        game->levelUi = hud->gameObject();
        game->inventory = Add<FakeInventory>("Inventory")->gameObject();
        startScreen = Add<FakeStartScreen>("MainMenu");
        gestures = Add<FakeGestures>("Gestures");
        engine::GameObject* mainObject = engine::GameObject::Create("Main");
        // Main stays inactive until its references are set. The SetActive(true) at the end must
        // remain last, or Main would start with null fields.
        mainObject->SetActive(false);
        main = mainObject->AddComponent<Main>();
        main->game = game;
        main->chapterManager = manager;
        main->flash = flash;
        quality = Add<QualityManager>("QualityManager");
        main->qualityManager = quality;
        main->mainMenu = startScreen->gameObject();
        main->gestures = gestures->gameObject();
        main->windows = Add<FakeWindows>("Windows")->gameObject();
        main->levelSelect = Add<FakeLevelSelect>("LevelSelect")->gameObject();
        main->promo = Add<FakePromo>("Promo")->gameObject();
        mainObject->SetActive(true);
    }

    // A save that says levels up to lastComplete are done.
    void ReturningPlayer(int lastComplete) {
        // SetUp drops saved data, so this belongs after SetUp, and before StartGame if start-up is
        // to see the record.
        GameData record;
        record.firstRun = false;
        record.lastCompleteLevel = lastComplete;
        SaveLoad::data = record;
    }

    void Run(double seconds) {
        // The added half rounds to the nearest frame: 0.1 s becomes 6.5 and is cut to 6 steps.
        // Without it, a product just below a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            engine.Step(1 / 60.f);
    }
    // Steps until the condition holds; false after the time limit.
    bool RunUntil(const std::function<bool()>& condition, double limit = 5) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default limit allows 300 steps, and the final return tests once more after the last of
        // them.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (condition())
                return true;
            engine.Step(1 / 60.f);
        }
        return condition();
    }
    // Idle means that no flash is running and no chapter is loading.
    bool Idle() { return !flash->active && !manager->isLoading(); }

    Chapter* Shown() { return Chapter::instance.get(); }
    int ScenesNamed(const std::string& name) {
        // Each comparison adds 0 or 1, so a result of 2 reveals a chapter scene that is present
        // twice.
        int n = 0;
        for (int i = 0; i < engine.scenes().sceneCount(); ++i)
            n += engine.scenes().GetSceneAt(i)->name() == name;
        return n;
    }
};
