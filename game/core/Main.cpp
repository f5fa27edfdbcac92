/*
 * Starts the program and then moves the player between screens. Init runs once, from the first
 * OnEnable, and ends by loading the first chapter. From then on chapter events and calls through
 * IGameFlow drive it: StartLevel hands a level to Game, and Game comes back through
 * GotoLevelSelect or GotoStartscreen when the level is done. The shared state is the location,
 * which decides who gets the back key; GotoStartscreen, GotoLevelSelect and BackToGame set it as
 * they switch, and toLevelSelect_ covers the time between leaving play and showing the list.
 */
#include "game/core/Main.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/audio/Sounds.h"
#include "game/core/Flash.h"
#include "game/core/Game.h"
#include "game/core/LanguageChoice.h"
#include "game/core/Model.h"
#include "game/core/QualityManager.h"
#include "game/core/SaveLoad.h"
#include "game/core/ScaleManager.h"
#include "game/core/Settings.h"
#include "game/hints/Hints.h"
#include "game/platform/AnalyticsManager.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/text/Language.h"
#include "game/ui/IPromoGames.h"
#include "game/world/ChapterManager.h"
#include "game/world/IGestures.h"
#include "game/world/ILevelHud.h"
#include "game/world/ILevelSelect.h"
#include "game/world/IPromoLoader.h"
#include "game/world/IStartScreen.h"
#include "game/world/InterfaceLookup.h"
#include "game/world/LevelNumbering.h"

using Sys = EventManager::SystemEventType;

bool Main::showIntro = false;
int Main::launchStartLevel = 0;
std::string Main::launchLanguage;
std::string Main::analyticsSinkPath;

namespace {
constexpr const char* kInitialLevelCall = "DoInitialLevelStart";

// Copies the settings field by field into the type Language::Init takes, including the nested font
// presets and language sets.
LanguageSettings LanguageSettingsOf(const Settings& settings) {
    LanguageSettings out;
    out.defaultLanuage = settings.defaultLanuage;
    out.supportedLanguages = settings.supportedLanguages;
    out.defaultFonts = settings.defaultFonts;
    for (const auto& preset : settings.fontPresets)
        out.fontPresets.push_back({preset.name, preset.fonts, preset.sizeAdjust});
    for (const auto& set : settings.languageSets)
        out.languageSets.push_back({set.name, set.languages, set.fontPreset});
    return out;
}
} // namespace

void Main::Awake() {
    if (auto* bridge = SendMsgAndroidUtil::Instance())
        bridge->ClickOpenUIBtn("KestroLog", true);
}

// Enabling the component again must not start the game twice. The flag is set before Init, so a
// further OnEnable during start-up also returns at once.
void Main::OnEnable() {
    if (initDone_)
        return;
    initDone_ = true;
    Init();
}

void Main::OnDestroy() {
    // Only the Main that holds the flow slot empties the record; destroying another instance
    // leaves the services in place.
    if (instance.get() == this)
        ClearServices();
}

void Main::Init() {
    engine::Application::SetTargetFrameRate(60);
    location = Location::NONE;
    // Main hears every system event first.
    EventManager::OnSystemEvent.Remove(this, &Main::HandleSystemEvent);
    // Registered before InitSubsystems, where Game adds its own handler, and before ChooseOpening,
    // whose chapter load leads to the events handled here.
    EventManager::OnSystemEvent.Add(this, &Main::HandleSystemEvent);
    // The order of these steps matters: InitProgress reads the Settings instance, InitSubsystems
    // runs with the service record already filled, and ChooseOpening reads the model and needs the
    // chapter manager initialised.
    InitPlatformServices();
    InitProgress();
    ChapterManager::UnloadTestScenes();
    FillServices();
    InitSubsystems();
    ChooseOpening();
}

void Main::InitPlatformServices() {
    engine::Log::Info("Start-up: settings, display scale, analytics");
    Settings::Init();
    ScaleManager::Init();
    AnalyticsManager::Init(analyticsSinkPath);
}

void Main::InitProgress() {
    engine::Log::Info("Start-up: save, language, model");
    // Loading the save comes before the language is read, as the claim on the data folder is taken
    // here and also covers the language file.
    SaveLoad::Load(engine::Application::persistentDataPath());
    const LanguageSettings languages = LanguageSettingsOf(*Settings::instance);
    const auto saved =
        LanguageChoice::Read(engine::Application::persistentDataPath(), languages.supportedLanguages);
    Language::Init(languages, LanguageChoice::Starting(launchLanguage, saved, languages.defaultLanuage));
    Config::Init();
    Model::Init();
    Hints::Init();
}

// Slots reached through an interface are given the scene object as owner, so they read empty once
// that object is destroyed. The hud and inventoryBar slots are not filled here: Game::Init does
// that, because Game holds those objects.
void Main::FillServices() {
    GameServices& services = Services();
    services.flow.Set(this);
    services.sounds.Set(sounds.get());
    services.gestures.Set(FindInterface<IGestures>(gestures.get()), gestures.get());
    services.windows.Set(FindInterface<IWindowManager>(windows.get()), windows.get());
    services.promo.Set(FindInterface<IPromoGames>(promo.get()), promo.get());
    services.chapterManager.Set(chapterManager.get());
    services.quality.Set(qualityManager.get());
    services.fader.Set(flash.get());
}

void Main::InitSubsystems() {
    // Each step is one subsystem, in the order the others rely on; missing objects are skipped.
    auto step = [](const char* name, auto* subsystem) {
        if (!subsystem)
            return;
        // Logged before Init runs, so when a step does not come back the last start-up line names
        // it.
        engine::Log::Info(std::string("Start-up: ") + name);
        subsystem->Init();
    };
    step("sound manager", sounds.get());
    step("quality manager", qualityManager.get());
    step("gestures", FindInterface<IGestures>(gestures.get()));
    step("screen fader", flash.get());
    step("chapter manager", chapterManager.get());
    step("start screen", FindInterface<IStartScreen>(mainMenu.get()));
    step("window manager", FindInterface<IWindowManager>(windows.get()));
    step("cross-promotion", FindInterface<IPromoLoader>(promo.get()));
    step("level select", FindInterface<ILevelSelect>(levelSelect.get()));
    step("game", game.get());
}

void Main::ChooseOpening() {
    // A level from the command line replaces the one set in the scene; 0 means none was given.
    if (launchStartLevel != 0)
        startLevel = launchStartLevel;
    showIntro = Model::firstRun;
    if (startLevel != 0) {
        Model::currentLevel = startLevel;
    } else if (showIntro) {
        startLevel = LevelNumbering::kIntroLevel;
        Model::currentLevel = LevelNumbering::kIntroLevel;
    } else {
        showStartScreen_ = true;
    }
    // With no current level there is nothing to look up, so chapter 1 is loaded.
    startChapter_ = Model::currentLevel <= 0 ? 1 : ChapterManager::GetChapterFromLevel(Model::currentLevel);
    // A first run opens with the intro even when a level was chosen. With launchStartLevel 5,
    // startLevel is 5 up to this point and becomes kIntroLevel here, and the chapter follows it.
    if (showIntro) {
        startChapter_ = ChapterManager::GetChapterFromLevel(LevelNumbering::kIntroLevel);
        startLevel = LevelNumbering::kIntroLevel;
    }
    engine::Log::Info("Start-up: first chapter " + std::to_string(startChapter_));
    if (auto* manager = chapterManager.get())
        manager->LoadChapter(startChapter_, false);
}

void Main::HandleSystemEvent(Sys type, EventPayload) {
    if (type == Sys::ChapterLoaded) {
        if (auto* g = game.get())
            g->gameObject()->SetActive(true);
    } else if (type == Sys::ChapterSwitched) {
        // The flag is cleared after the first switch, so later chapter changes do not bring the
        // start screen back.
        if (showStartScreen_)
            GotoStartscreen();
        showStartScreen_ = false;
    }
}

// Does nothing when startLevel is 0. The intro is scheduled with no delay, other levels with a
// delay of 0.5.
void Main::StartInitialLevel() {
    if (startLevel <= 0)
        return;
    Invoke(kInitialLevelCall, startLevel == LevelNumbering::kIntroLevel ? 0.0f : 0.5f,
           [this] { DoInitialLevelStart(); });
}

void Main::DoInitialLevelStart() {
    if (auto* menu = FindInterface<IStartScreen>(mainMenu.get()))
        menu->Hide();
    StartLevel(startLevel);
}

// Takes a global level number, which Game splits into chapter and place. The level list is hidden
// first, and the quality check is left out for the intro level.
void Main::StartLevel(int level) {
    if (auto* list = FindInterface<ILevelSelect>(levelSelect.get()))
        list->Hide(false);
    if (auto* g = game.get())
        g->StartLevel(level);
    if (level != LevelNumbering::kIntroLevel)
        if (auto* quality = qualityManager.get())
            quality->CheckAndUpdate();
}

void Main::GotoStartscreen() {
    // When the start screen is already up, no event is fired and the location stays as it is.
    if (auto* menu = FindInterface<IStartScreen>(mainMenu.get()); menu && menu->IsShown())
        return;
    // The event's flag tells whether the player came from another location, so it has to be worked
    // out before the location is reset below.
    EventManager::FireSystemEvent(Sys::OpenMainMenu, location != Location::NONE);
    location = Location::NONE;
}

void Main::GotoLevelSelect(bool fromGame, bool canGoBack, bool autoScroll) {
    if (auto* list = FindInterface<ILevelSelect>(levelSelect.get()))
        list->SetOrigin(fromGame, canGoBack);
    location = Location::LEVEL_SELECT;
    auto* manager = chapterManager.get();
    // Only a move out of play with a chapter manager present goes through GameToLevelSelect.
    // Without a manager the list is shown directly, as a flag left set would keep the back key
    // blocked. It is set before the call, so a transfer finishing inside that call can still clear
    // it.
    toLevelSelect_ = fromGame && manager;
    if (toLevelSelect_)
        manager->GameToLevelSelect(autoScroll);
    else
        DoTransferToLevelSelect(autoScroll);
}

// Second half of GotoLevelSelect, run directly or after the chapter camera has reached the list.
// Clearing the flag lets the back key work again.
void Main::DoTransferToLevelSelect(bool autoNext) {
    toLevelSelect_ = false;
    if (auto* menu = FindInterface<IStartScreen>(mainMenu.get()))
        menu->Hide();
    if (auto* list = FindInterface<ILevelSelect>(levelSelect.get()))
        list->Show(0, autoNext);
    EventManager::FireSystemEvent(Sys::OpenLevelSelect, false);
}

void Main::BackToGame() {
    // Returning to play ends a pending move to the list, so the back key goes to the game again.
    toLevelSelect_ = false;
    location = Location::GAME;
    if (auto* fader = flash.get())
        fader->StartFlash(Flash::FlashType::BackToGame, 0);
    EventManager::FireSystemEvent(Sys::BackToGame);
}

void Main::IntroComplete() {
    // Cleared first, so showingIntro() already answers false while chapter 1 loads and the start
    // screen opens.
    showIntro = false;
    if (auto* manager = chapterManager.get()) {
        manager->playChapter = -1;
        manager->LoadChapter(1, false);
    }
    GotoStartscreen();
    if (auto* g = game.get())
        if (auto* hud = g->hud())
            hud->ShowSkipButton(false);
}

// Game records the result and picks the next screen, then calls back into GotoLevelSelect, or into
// GotoStartscreen and OpenWindow after the last level.
void Main::LevelComplete() {
    if (auto* g = game.get())
        g->LevelComplete();
}

void Main::OpenWindow(IWindowManager::WindowType type, bool fromGame) {
    if (auto* manager = Services().windows.get())
        manager->ShowWindow(type, fromGame);
}

void Main::RateUs() {
    engine::Application::OpenURL(Config::RATE_ME_URL);
    if (auto* s = Services().sounds.get())
        s->Play("UIClick", 1);
}

void Main::ExitApp() {
    engine::Application::Quit();
}

void Main::ShowPromoPopup() {
    Model::firstRun = false;
}

// Unlike StartLevel, this takes a chapter and the place within it, and Game only stores the two
// values.
void Main::GotoGame(int chapter, int level) {
    if (auto* g = game.get())
        g->GotoLevel(chapter, level);
}

void Main::Update() {
    const engine::Input& input = engine::Input::current();
    if (input.GetKeyDown(engine::Key::Back))
        HandleBackKey();
#ifdef TM_DEVELOPER
    if (input.GetKeyDown(engine::Key::Space))
        if (auto* g = game.get())
            if (auto* hud = g->hud())
                hud->ShowTestHint();
#endif
}

// Sends the press to whatever the location names: the level list, the open window, or the options
// button of the HUD during play. A missing receiver means the press has no effect.
void Main::HandleBackKey() {
    // The level is left and the list not yet shown: the press would go to a list that has not
    // learned where it was opened from.
    if (toLevelSelect_)
        return;
    switch (location) {
    case Location::LEVEL_SELECT:
        if (auto* list = FindInterface<ILevelSelect>(levelSelect.get()))
            list->GoBack();
        break;
    case Location::WINDOW:
        if (auto* manager = FindInterface<IWindowManager>(windows.get()))
            manager->GoBack();
        break;
    case Location::GAME:
        if (auto* g = game.get())
            if (auto* hud = g->hud())
                hud->OptionsClicked();
        break;
    // This is also the start screen's location, so a press there is ignored here.
    case Location::NONE:
        break;
    }
}

// Only the start level and the object references pass through the visitor. The location and the
// private flags are run-time state and start from their defaults in the class.
void Main::Reflect(engine::FieldVisitor& v) {
    v.Field("startLevel", startLevel);
    v.Field("game", game);
    v.Field("sounds", sounds);
    v.Field("chapterManager", chapterManager);
    v.Field("qualityManager", qualityManager);
    v.Field("flash", flash);
    v.Field("gestures", gestures);
    v.Field("promo", promo);
    v.Field("windows", windows);
    v.Field("mainMenu", mainMenu);
    v.Field("levelSelect", levelSelect);
}
