#pragma once

// What the application controller and the levels need of the window manager.
class IWindowManager {
public:
    enum class WindowType {
        OPTIONS = 0,
        MORE = 2,
        HELP = 3,
        NONE = 4,
        CREDITS = 5,
        HINTS = 6,
        GLIMPSES = 7,
        PROMOPOPUP = 8,
        RATEUS = 9,
        EXIT = 10
    };

    virtual ~IWindowManager() = default;
    virtual void Init() = 0;
    virtual void ShowWindow(WindowType type, bool fromGame) = 0;
    // Closes the open window, at once when instant.
    virtual void CloseWindow(bool instant) = 0;
    // The back key while a window is up.
    virtual void GoBack() = 0;
    // A window's reveal, or its hide, has finished.
    virtual void WindowOpened() = 0;
    virtual void WindowClosed() = 0;
};
