#pragma once
// The application flow as a test stands it in: it keeps the player's location and passes window
// requests to the window manager in the service record; every other call is ignored.  Tests of
// the screens and windows use it instead of linking the real flow.

#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/world/IWindowManager.h"

class FakeFlow : public IGameFlow {
public:
    Location location = Location::NONE;

    Location currentLocation() const override { return location; }
    void SetLocation(Location where) override { location = where; }
    bool showingIntro() const override { return false; }
    void GotoStartscreen() override {}
    void GotoLevelSelect(bool, bool, bool) override {}
    void DoTransferToLevelSelect(bool) override {}
    void BackToGame() override {}
    void StartLevel(int) override {}
    void StartInitialLevel() override {}
    void IntroComplete() override {}
    void LevelComplete() override {}
    void OpenWindow(IWindowManager::WindowType type, bool fromGame) override {
        if (IWindowManager* windows = Services().windows.get())
            windows->ShowWindow(type, fromGame);
    }
    void RateUs() override {}
    void ExitApp() override {}
    void PromoReady() override {}
};
