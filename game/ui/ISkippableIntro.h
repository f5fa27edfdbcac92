#pragma once

// The intro level as the HUD's skip controls see it.
class ISkippableIntro {
public:
    virtual ~ISkippableIntro() = default;
    // Stops the intro's sounds and starts the fade after which the start screen shows.
    virtual void SkipIntro() = 0;
};
