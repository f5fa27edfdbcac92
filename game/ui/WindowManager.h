#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/world/IWindowManager.h"

#include <string_view>

namespace engine {
class Image;
}
class BaseWindow;
class Credits;
class ExitWindow;
class HelpWindow;
class OptionsWindow;
class RateUsWindow;

// Shows the modal windows, one at a time, over a dimmed background.  A window asked for while
// another is up opens once the old one has hidden; going back closes the whole run of windows
// and returns to where the player was before the first of them.
class WindowManager : public engine::Behaviour, public IWindowManager {
public:
    static inline ServiceView<WindowManager, &GameServices::windows> instance;

    IGameFlow::Location oldLocation = IGameFlow::Location::NONE;
    WindowType currentWindowType = WindowType::NONE;
    WindowType targetWindowType = WindowType::NONE;
    engine::Ref<BaseWindow> currentWindow;
    engine::Ref<engine::Image> background;
    engine::Ref<OptionsWindow> options;
    engine::Ref<BaseWindow> moreGames;
    engine::Ref<HelpWindow> helpWindow;
    engine::Ref<Credits> creditsWindow;
    engine::Ref<BaseWindow> hintsWindow;
    engine::Ref<BaseWindow> glimpseWindow;
    engine::Ref<BaseWindow> promoPopupWindow;
    engine::Ref<RateUsWindow> rateUsWindow;
    engine::Ref<ExitWindow> exitWindow;
    bool isOpen = false;
    bool busy = false;
    bool fromGame = false;

    void Init() override;
    void ShowWindow(WindowType type, bool inGame) override;
    void CloseWindow(bool instant) override;
    void GoBack() override;
    void ToMainMenu();
    void SelectLevel();
    void WindowOpened() override;
    void WindowClosed() override;
    void SetBackgroundAlpha(float alpha);

    // The window shown for a type; null for NONE and for windows the scene does not have.
    BaseWindow* WindowFor(WindowType type) const;
    // "OPTIONS", "NONE"...
    static std::string_view WindowTypeName(WindowType type);

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "WindowManager"; }

private:
    void OpenWindow();
    // Hides the current window, or finishes the close at once when its box cannot hide.
    void HideCurrentWindow();
    void FadeBackground(float from, float to, float duration, engine::Ease ease);
    void StopBackgroundFade();

    engine::TweenHandle backgroundFade_;
    bool closing_ = false;     // the open window is hiding
    bool backPending_ = false; // a back press came while the window was still opening
};
