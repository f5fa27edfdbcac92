#pragma once

#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"

// Asks the application for a window; nothing happens before the application has started.
inline void RequestWindow(IWindowManager::WindowType type, bool fromGame) {
    if (auto* flow = Services().flow.get())
        flow->OpenWindow(type, fromGame);
}
