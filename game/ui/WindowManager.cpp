#include "game/ui/WindowManager.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/Credits.h"
#include "game/ui/ExitWindow.h"
#include "game/ui/HelpWindow.h"
#include "game/ui/OptionsWindow.h"
#include "game/ui/PartBinder.h"
#include "game/ui/RateUsWindow.h"
#include "game/world/IGestures.h"
#include "game/world/InterfaceLookup.h"
#include "game/world/Level.h"

using Location = IGameFlow::Location;

namespace {
constexpr float kBackgroundAlpha = 0.3f;
constexpr float kFadeInTime = 0.2f;
constexpr float kFadeOutTime = 0.1f;

Location CurrentLocation() {
    auto* flow = Services().flow.get();
    return flow ? flow->currentLocation() : Location::NONE;
}

void SetLocation(Location location) {
    if (auto* flow = Services().flow.get())
        flow->SetLocation(location);
}

void EnableGestures(bool enabled) {
    if (auto* gestures = Services().gestures.get())
        gestures->Enable(enabled);
}

// A window the scene did not name is the manager's child of that window class, so that the
// Windows prefab needs no references (and windows of other modules join it as children).
template <class T>
void FindWindowBelow(engine::Ref<T>& window, const engine::GameObject* manager, std::string_view className) {
    // A reference that is already set, by the scene or by name, is kept.
    if (window)
        return;
    // Both tests must pass: the class name picks the window, and the cast makes sure it fits the
    // field's type. The first match is taken.
    for (BaseWindow* candidate : manager->GetComponentsInChildren<BaseWindow>(true))
        if (candidate->typeName() == className)
            if (auto* found = dynamic_cast<T*>(candidate)) {
                window = found;
                return;
            }
}
} // namespace

void WindowManager::Init() {
    instance = this;
    currentWindowType = WindowType::NONE;
    // Binding by name comes first, so the search by class fills only the fields still empty.
    BindPartsByName(*this);
    FindWindowBelow(options, gameObject(), "OptionsWindow");
    FindWindowBelow(moreGames, gameObject(), "MoreGamesWindow");
    FindWindowBelow(helpWindow, gameObject(), "HelpWindow");
    FindWindowBelow(creditsWindow, gameObject(), "Credits");
    FindWindowBelow(hintsWindow, gameObject(), "HintsWindow");
    FindWindowBelow(glimpseWindow, gameObject(), "GlimpsesWindow");
    FindWindowBelow(promoPopupWindow, gameObject(), "PromoPopup");
    FindWindowBelow(rateUsWindow, gameObject(), "RateUsWindow");
    FindWindowBelow(exitWindow, gameObject(), "ExitWindow");
    BaseWindow* order[] = {options.get(),          moreGames.get(),     helpWindow.get(),
                           creditsWindow.get(),    glimpseWindow.get(), hintsWindow.get(),
                           promoPopupWindow.get(), rateUsWindow.get(),  exitWindow.get()};
    for (BaseWindow* window : order) {
        if (!window)
            continue;
        // Set before Init, so that the window can already reach its manager there. A manager set
        // beforehand is kept.
        if (!window->manager)
            window->manager = this;
        window->Init();
    }
}

// Null means either NONE or a window that was not found; ShowWindow turns both away.
BaseWindow* WindowManager::WindowFor(WindowType type) const {
    switch (type) {
    case WindowType::OPTIONS:
        return options.get();
    case WindowType::MORE:
        return moreGames.get();
    case WindowType::HELP:
        return helpWindow.get();
    case WindowType::CREDITS:
        return creditsWindow.get();
    case WindowType::HINTS:
        return hintsWindow.get();
    case WindowType::GLIMPSES:
        return glimpseWindow.get();
    case WindowType::PROMOPOPUP:
        return promoPopupWindow.get();
    case WindowType::RATEUS:
        return rateUsWindow.get();
    case WindowType::EXIT:
        return exitWindow.get();
    case WindowType::NONE:
        break;
    }
    return nullptr;
}

// Scripts see these names through the "window" query. A value outside the enum falls through to
// "NONE".
std::string_view WindowManager::WindowTypeName(WindowType type) {
    switch (type) {
    case WindowType::OPTIONS:
        return "OPTIONS";
    case WindowType::MORE:
        return "MORE";
    case WindowType::HELP:
        return "HELP";
    case WindowType::NONE:
        return "NONE";
    case WindowType::CREDITS:
        return "CREDITS";
    case WindowType::HINTS:
        return "HINTS";
    case WindowType::GLIMPSES:
        return "GLIMPSES";
    case WindowType::PROMOPOPUP:
        return "PROMOPOPUP";
    case WindowType::RATEUS:
        return "RATEUS";
    case WindowType::EXIT:
        return "EXIT";
    }
    return "NONE";
}

// Ignored while busy. inGame is stored in fromGame, which SelectLevel later hands to Main.
void WindowManager::ShowWindow(WindowType type, bool inGame) {
    if (busy)
        return;
    // Opening nothing would leave the manager busy for good.
    if (!WindowFor(type)) {
        engine::Log::Warning("No window of type " + std::string(WindowTypeName(type)) + " to show");
        return;
    }
    fromGame = inGame;
    const bool chained = isOpen && currentWindow;
    // Only the first window of a run records the origin. From GAME to options, oldLocation becomes
    // GAME; when help follows, the location is already WINDOW, so GAME stays and GoBack returns
    // there.
    if (CurrentLocation() != Location::WINDOW)
        oldLocation = CurrentLocation();
    SetLocation(Location::WINDOW);
    isOpen = true;
    gameObject()->SetActive(true);
    if (chained) {
        // The new window opens once the old one has hidden; the background stays as it is.
        targetWindowType = type;
        // Hiding directly, not through CloseWindow, keeps the gestures off between the two
        // windows.
        HideCurrentWindow();
        return;
    }
    // Set before the window opens, so a report of its opening can clear it; afterwards would be
    // too late.
    busy = true;
    currentWindowType = type;
    SetBackgroundAlpha(0);
    FadeBackground(0, kBackgroundAlpha, kFadeInTime, engine::Ease::InCubic);
    OpenWindow();
}

// Also the second half of a chained change, so it leaves the background alone.
void WindowManager::OpenWindow() {
    currentWindow = WindowFor(currentWindowType);
    if (BaseWindow* window = currentWindow.get()) {
        window->Open();
        EnableGestures(false);
    }
}

// An instant close works even while busy and finishes within the call; a plain one is dropped when
// busy or when no window is up. The location is not touched here: GoBack and ToMainMenu set it
// before calling.
void WindowManager::CloseWindow(bool instant) {
    EnableGestures(true);
    if (instant) {
        // The fade must stop first, or its next step would overwrite the zero alpha.
        StopBackgroundFade();
        SetBackgroundAlpha(0);
        targetWindowType = WindowType::NONE;
        // Callbacks of a reveal or hide cut short would reach the next window.
        if (BaseWindow* window = currentWindow.get())
            if (BoxEffect* box = window->boxEffect.get())
                box->Stop();
        WindowClosed();
        return;
    }
    if (busy || !currentWindow)
        return;
    HideCurrentWindow();
}

void WindowManager::HideCurrentWindow() {
    busy = true;
    closing_ = true;
    // A box that cannot hide (none, or never revealed) must not leave the manager busy.
    if (!currentWindow->Close(true))
        WindowClosed();
}

void WindowManager::WindowOpened() {
    busy = false;
    if (backPending_) {
        backPending_ = false;
        GoBack();
    }
}

void WindowManager::WindowClosed() {
    busy = false;
    closing_ = false;
    backPending_ = false;
    if (BaseWindow* window = currentWindow.get())
        window->gameObject()->SetActive(false);
    currentWindow.Reset();
    if (targetWindowType == WindowType::NONE) {
        isOpen = false;
        currentWindowType = WindowType::NONE;
        gameObject()->SetActive(false);
        return;
    }
    // The next window of a run reveals under busy like the first one.  The target is used up, so
    // that a later plain close of this window closes it instead of opening it again.
    currentWindowType = targetWindowType;
    targetWindowType = WindowType::NONE;
    busy = true;
    OpenWindow();
}

void WindowManager::GoBack() {
    // A window must finish opening before it can close: the press is kept for then.  One that
    // is closing already needs no second press.
    if (busy) {
        if (!closing_ && currentWindow)
            backPending_ = true;
        return;
    }
    targetWindowType = WindowType::NONE;
    FadeBackground(kBackgroundAlpha, 0, kFadeOutTime, engine::Ease::OutCubic);
    SetLocation(oldLocation);
    if (oldLocation == Location::GAME)
        if (Level* level = Level::instance.get())
            level->Activate(true);
    CloseWindow(false);
}

void WindowManager::ToMainMenu() {
    if (busy)
        return;
    // The location is WINDOW here: where the window was opened from says whether the start
    // screen has to come back, and the player ends on it either way.
    if (oldLocation != Location::NONE)
        if (auto* flow = Services().flow.get())
            flow->GotoStartscreen();
    oldLocation = Location::NONE;
    SetLocation(Location::NONE);
    targetWindowType = WindowType::NONE;
    CloseWindow(false);
}

void WindowManager::SelectLevel() {
    if (busy)
        return;
    if (auto* flow = Services().flow.get())
        flow->GotoLevelSelect(fromGame, true, false);
    targetWindowType = WindowType::NONE;
    CloseWindow(false);
}

void WindowManager::SetBackgroundAlpha(float alpha) {
    if (engine::Image* image = background.get())
        image->SetAlpha(alpha);
}

// Kills the running fade first, as two at once would both write the alpha. The new one is kept in
// backgroundFade_ so that it can be stopped later. Without a background image nothing is started.
void WindowManager::FadeBackground(float from, float to, float duration, engine::Ease ease) {
    StopBackgroundFade();
    engine::Image* image = background.get();
    if (!image)
        return;
    backgroundFade_ = engine::Tween::FromTo<float>(
                          image, [this](float alpha) { SetBackgroundAlpha(alpha); }, from, to, duration)
                          .SetEase(ease);
}

void WindowManager::StopBackgroundFade() {
    backgroundFade_.Kill();
}

// These names serve twice: for the scene's references and, through BindPartsByName, as the names
// of child objects.
void WindowManager::Reflect(engine::FieldVisitor& v) {
    v.Field("background", background);
    v.Field("options", options);
    v.Field("moreGames", moreGames);
    v.Field("helpWindow", helpWindow);
    v.Field("creditsWindow", creditsWindow);
    v.Field("hintsWindow", hintsWindow);
    v.Field("glimpseWindow", glimpseWindow);
    v.Field("promoPopupWindow", promoPopupWindow);
    v.Field("rateUsWindow", rateUsWindow);
    v.Field("exitWindow", exitWindow);
}
