#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"

#include <string>

class ChapterManager;
class Flash;
class Game;
class QualityManager;
class Sounds;

// The application root: starts every subsystem in a fixed order, decides what the player sees
// first, keeps where the player is (the location), routes the back key and moves the player
// between the start screen, the level list and play.
class Main : public engine::Behaviour, public IGameFlow {
public:
    static inline ServiceView<Main, &GameServices::flow> instance;
    // The intro level is to be or is being played.
    static bool showIntro;
    // Chosen on the command line; they take precedence over the scene's values when set.
    static int launchStartLevel;
    static std::string launchLanguage;
    // Where analytics events are written (empty: nowhere).
    static std::string analyticsSinkPath;

    Location location = Location::NONE;
    int startLevel = 0;
    engine::Ref<Game> game;
    engine::Ref<Sounds> sounds;
    engine::Ref<ChapterManager> chapterManager;
    engine::Ref<QualityManager> qualityManager;
    engine::Ref<Flash> flash;
    // Subsystems other modules build, reached through their interfaces (game/world/I*.h).
    engine::Ref<engine::GameObject> gestures;
    engine::Ref<engine::GameObject> promo;
    engine::Ref<engine::GameObject> windows;
    engine::Ref<engine::GameObject> mainMenu;
    engine::Ref<engine::GameObject> levelSelect;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnDestroy() override;

    void Init();
    Location currentLocation() const override { return location; }
    void SetLocation(Location where) override { location = where; }
    bool showingIntro() const override { return showIntro; }
    void GotoStartscreen() override;
    void BackToGame() override;
    void GotoLevelSelect(bool fromGame, bool canGoBack, bool autoScroll) override;
    void DoTransferToLevelSelect(bool autoNext) override;
    void StartLevel(int level) override;
    void StartInitialLevel() override;
    void IntroComplete() override;
    void LevelComplete() override;
    void OpenWindow(IWindowManager::WindowType type, bool fromGame) override;
    void RateUs() override;
    void ExitApp() override;
    void PromoReady() override {}
    void ShowPromoPopup();
    void GotoGame(int chapter, int level);

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Main"; }

private:
    // From play to the level list behind the fade: the back key waits for the list.
    bool toLevelSelect_ = false;
    void HandleSystemEvent(EventManager::SystemEventType type, EventPayload data);
    void DoInitialLevelStart();
    void HandleBackKey();
    // The start-up steps, in the order Init runs them.
    void InitPlatformServices();
    void InitProgress();
    void InitSubsystems();
    void FillServices();
    void ChooseOpening();

    int startChapter_ = 0;
    bool showStartScreen_ = true;
    bool initDone_ = false;
};
