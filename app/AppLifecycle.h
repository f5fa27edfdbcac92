#pragma once

#include <cstdint>

// The application going to the background and coming back (a phone's home button, a call, the
// screen going off).  Going away saves the game through its normal save and silences the sound;
// coming back lets it play again.  While away the frame loop neither steps nor draws.  Sound is
// also silent while the window lacks focus.
class AppLifecycle {
public:
    // SDL's application events (SDL_APP_WILLENTERBACKGROUND and the rest); others are ignored.
    void OnAppEvent(std::uint32_t sdlEventType);
    void SetFocused(bool focused);

    bool inBackground() const { return background_; }

private:
    void EnterBackground();
    void EnterForeground();
    void ApplyAudio() const;

    bool background_ = false;
    bool focused_ = true;
};
