#pragma once

#include <string>

namespace engine {
class GameObject;
}

// What the game controller, the chapters and the levels need of the in-game HUD.
class ILevelHud {
public:
    virtual ~ILevelHud() = default;
    virtual void Init() = 0;
    virtual void Show(bool showHelpButton) = 0;
    virtual void Hide(bool instant) = 0;
    virtual void SetOverlay(int overlay) = 0;
    // Clears the counters for a fresh level.
    virtual void Clear() = 0;
    virtual void ShowBackButton() = 0;
    virtual void HideBackButton() = 0;
    virtual bool IsBackButtonShown() const = 0;
    virtual void HideMessage() = 0;
    virtual void ShowHelpButton() = 0;
    // Restarts the help button's attention cue timer.
    virtual void ResetHelpButton() = 0;
    // Pauses (false) or restarts (true) the help button's attention cue.
    virtual void SetHelpCueRunning(bool running) = 0;
    virtual void ShowSkipButton(bool show) = 0;
    // The intro or outro text over the covered screen.
    virtual void ShowIntro(const std::string& text, bool outro, float duration) = 0;
    // The options action of the HUD (also the back key during play).
    virtual void OptionsClicked() = 0;
    // Developer shortcut: show a hint without paying for it.
    virtual void ShowTestHint() = 0;
    // The memory box was tapped away: the collected memory flies on into its counter (null: no
    // memory object to fly).
    virtual void CompleteCollection(engine::GameObject* glimpse) = 0;
};
