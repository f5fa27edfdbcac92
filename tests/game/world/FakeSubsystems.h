/*
 * Lets tests run the game's world code without its real screens, camera or player movement. Each
 * fake is a component that implements one interface, so a test can put it on a game object where
 * the real part would sit. Calls worth checking go through Record as short strings into the log
 * that fakeLog points to, and tests count or compare those strings. Other calls only set a public
 * field or do nothing. Several of these fields work the other way too: a test sets them to decide
 * what the fake answers.
 */
#pragma once
// Stand-ins for the subsystems other modules build: each records what it was asked to do.

#include "engine/core/Behaviour.h"
#include "game/core/EventManager.h"
#include "game/world/IGameCamera.h"
#include "game/world/IGestures.h"
#include "game/world/IInventoryAccess.h"
#include "game/world/ILevelHud.h"
#include "game/world/ILevelSelect.h"
#include "game/world/IPlayerMovement.h"
#include "game/world/IPromoLoader.h"
#include "game/world/IStartScreen.h"
#include "game/world/IWindowManager.h"

#include <string>
#include <vector>

struct CallLog {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
    // Compares whole strings, so arguments that were logged must be given too: "windows.Show" does
    // not count an entry such as "windows.Show 2".
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }
};

// Every fake writes into the one log of the test.
inline CallLog* fakeLog = nullptr;
// Without a log the call is dropped, so fakes also work in tests that set none. The pointer does
// not own the log: the test that sets it has to clear it before its log goes away.
inline void Record(const std::string& call) {
    if (fakeLog)
        fakeLog->Add(call);
}

struct FakeStartScreen : engine::Behaviour, IStartScreen {
    bool shown = false;
    // The start screen shows itself when the main menu is asked for.
    void Awake() override { EventManager::OnSystemEvent.Add(this, &FakeStartScreen::OnSystemEvent); }
    void OnSystemEvent(EventManager::SystemEventType type, EventPayload) {
        if (type == EventManager::SystemEventType::OpenMainMenu)
            shown = true;
    }
    void Init() override { Record("startScreen.Init"); }
    // Only the main menu event sets the flag and only this clears it; Init leaves it alone.
    void Hide() override {
        shown = false;
        Record("startScreen.Hide");
    }
    bool IsShown() const override { return shown; }
};

struct FakeWindows : engine::Behaviour, IWindowManager {
    void Init() override { Record("windows.Init"); }
    // The entry ends with the number of the enum value, and the from-game flag is left out. No
    // window opens, so nothing reports back that one did.
    void ShowWindow(WindowType type, bool) override { Record("windows.Show " + std::to_string(int(type))); }
    void CloseWindow(bool) override { Record("windows.Close"); }
    void GoBack() override { Record("windows.GoBack"); }
    void WindowOpened() override {}
    void WindowClosed() override {}
};

struct FakeLevelSelect : engine::Behaviour, ILevelSelect {
    void Init() override { Record("levelSelect.Init"); }
    void SetOrigin(bool, bool) override {}
    void Show(int, bool) override { Record("levelSelect.Show"); }
    void Hide(bool) override { Record("levelSelect.Hide"); }
    void GoBack() override { Record("levelSelect.GoBack"); }
};

struct FakeGestures : engine::Behaviour, IGestures {
    // Set by the test to pretend a gesture is under way; Enable does not change it.
    bool inGesture = false;
    void Init() override { Record("gestures.Init"); }
    void Enable(bool on) override { Record(on ? "gestures.On" : "gestures.Off"); }
    bool IsGestureActive() const override { return inGesture; }
};

struct FakePromo : engine::Behaviour, IPromoLoader {
    void Init() override { Record("promo.Init"); }
};

struct FakeHud : engine::Behaviour, ILevelHud {
    bool backButton = false;
    std::string introText;
    void Init() override { Record("hud.Init"); }
    void Show(bool) override { Record("hud.Show"); }
    void Hide(bool) override { Record("hud.Hide"); }
    void SetOverlay(int) override {}
    void Clear() override {}
    void ShowBackButton() override { backButton = true; }
    void HideBackButton() override { backButton = false; }
    bool IsBackButtonShown() const override { return backButton; }
    void HideMessage() override {}
    void ShowHelpButton() override {}
    void ResetHelpButton() override {}
    void SetHelpCueRunning(bool) override {}
    void ShowSkipButton(bool) override {}
    // Keeps the latest text and logs whether it was an intro or an outro. The number passed last
    // is ignored.
    void ShowIntro(const std::string& text, bool outro, float) override {
        introText = text;
        Record(outro ? "hud.Outro" : "hud.Intro");
    }
    void OptionsClicked() override { Record("hud.Options"); }
    void ShowTestHint() override { Record("hud.TestHint"); }
    void CompleteCollection(engine::GameObject*) override {}
};

struct FakeInventory : engine::Behaviour, IInventoryAccess {
    void Init() override { Record("inventory.Init"); }
    void Clear() override {}
    void DeselectInstantly(const std::string& id) override { Record("inventory.Deselect " + id); }
};

// Changes mode at once and writes nothing to the log. There is no flight: after GoToView the mode
// stays at Zooming until a test sets current to View, which is how a test ends the flight for code
// that asks the camera. JumpToView goes to View directly.
struct FakeCamera : engine::Behaviour, IGameCamera {
    CameraMode current = CameraMode::Follow;
    void Init(engine::Camera*) override {}
    void StartLevel(const engine::Vec3&) override { current = CameraMode::Follow; }
    void GoToView(View*, int, engine::Ease) override { current = CameraMode::Zooming; }
    void JumpToView(View*) override { current = CameraMode::View; }
    void GotoMainCamera(bool) override { current = CameraMode::Follow; }
    void StartCutScene(CutScene*) override { current = CameraMode::CutScene; }
    CameraMode mode() const override { return current; }
    void SetMode(CameraMode m) override { current = m; }
    void SetDamping(float) override {}
    void AddDistance(float) override {}
};

struct FakeMovement : engine::Behaviour, IPlayerMovement {
    bool acceptWalks = true;
    engine::Vec3 placedAt{0};
    void Init(const engine::Vec3& position, const engine::Quat&) override { placedAt = position; }
    void OnGroundClick(const engine::PointerEventData&) override { Record("player.Walk"); }
    // Logged before the answer is given, so refused walks are counted as well. A test sets
    // acceptWalks to false to act as a player who cannot reach the hotspot.
    bool OnInteractableClick(Interactable*) override {
        Record("player.ToHotspot");
        return acceptWalks;
    }
};
