#include "app/AppLifecycle.h"

#include "engine/audio/Audio.h"
#include "game/core/SaveLoad.h"

#include <SDL.h>

void AppLifecycle::OnAppEvent(std::uint32_t sdlEventType) {
    switch (sdlEventType) {
    // The system may end a backgrounded app without a word, so the save is made on the first
    // sign of leaving; the second sign finds it made.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_TERMINATING:
        EnterBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        EnterForeground();
        break;
    default:
        break;
    }
}

void AppLifecycle::SetFocused(bool focused) {
    focused_ = focused;
    ApplyAudio();
}

void AppLifecycle::EnterBackground() {
    if (background_)
        return;
    background_ = true;
    ApplyAudio();
    // A run that has not saved yet (a first run still in the intro) keeps it that way: a save now
    // would make the next start a returning one.
    if (SaveLoad::data)
        SaveLoad::Save();
}

void AppLifecycle::EnterForeground() {
    if (!background_)
        return;
    background_ = false;
    ApplyAudio();
}

void AppLifecycle::ApplyAudio() const {
    engine::Audio::Get().SetPaused(background_ || !focused_);
}
