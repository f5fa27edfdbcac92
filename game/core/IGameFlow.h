#pragma once

#include "game/world/IWindowManager.h"

// The calls that go up to the application flow (start-up, openings, level start and completion)
// from the screens, windows, chapters and levels below it.
class IGameFlow {
public:
    // Where the player is.
    enum class Location { LEVEL_SELECT = 0, WINDOW = 1, GAME = 2, NONE = 3 };

    virtual ~IGameFlow() = default;
    virtual Location currentLocation() const = 0;
    virtual void SetLocation(Location location) = 0;
    // The intro level is to be or is being played.
    virtual bool showingIntro() const = 0;

    virtual void GotoStartscreen() = 0;
    virtual void GotoLevelSelect(bool fromGame, bool canGoBack, bool autoScroll) = 0;
    // The level list is shown once the chapter camera reached it.
    virtual void DoTransferToLevelSelect(bool autoNext) = 0;
    virtual void BackToGame() = 0;
    virtual void StartLevel(int level) = 0;
    // The first chapter is up: the level chosen at start-up begins.
    virtual void StartInitialLevel() = 0;
    virtual void IntroComplete() = 0;
    // The played level is solved.
    virtual void LevelComplete() = 0;
    virtual void OpenWindow(IWindowManager::WindowType type, bool fromGame) = 0;
    virtual void RateUs() = 0;
    virtual void ExitApp() = 0;
    virtual void PromoReady() = 0;
};
