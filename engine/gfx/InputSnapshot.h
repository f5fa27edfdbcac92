#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine::gfx {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct TouchPoint {
    int id = 0;               // 0 is the mouse; a two-finger gesture adds 1
    glm::vec2 position{0.0f}; // pixels from the bottom-left corner of the drawable
    glm::vec2 delta{0.0f};    // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// What the window saw since the previous frame, for the engine's input module.
struct InputSnapshot {
    std::vector<TouchPoint> touches; // mouse as touch 0; right-drag, wheel and Ctrl+drag as two touches
    glm::vec2 pointer{0.0f};         // mouse position even when no button is down
    bool backPressed = false;        // Escape (Android back)
    bool spacePressed = false;       // Space
    bool fullscreenToggled = false;  // F11 was pressed; the window has already switched
    bool quitRequested = false;      // window closed
    bool contextLost = false;        // the GL context was replaced: every GL object must be remade
    bool anyEvent = false;           // anything at all arrived: the caller should not idle this frame
};

} // namespace engine::gfx
