#pragma once

#include "game/core/Main.h"

// Asks the application for a window; nothing happens before the application has started.
inline void RequestWindow(IWindowManager::WindowType type, bool fromGame) {
    if (auto* main = Main::instance.get())
        main->OpenWindow(type, fromGame);
}
