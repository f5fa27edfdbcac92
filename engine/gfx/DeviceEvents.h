#pragma once

#include "engine/gfx/InputSnapshot.h"
#include "engine/gfx/TouchEmulator.h"

union SDL_Event;

namespace engine::gfx {

// SDL's input events (fingers, mouse, wheel, keys) turned into one frame's touches and keys.  A
// touch screen makes SDL send every touch twice, as a finger and as a synthetic mouse; the
// synthetic twins are dropped so no touch is reported twice, and the mouse's synthetic fingers
// likewise.  Window events stay with the window.
class DeviceEvents {
public:
    // The window's size in screen coordinates and its drawable's in pixels: mouse positions come
    // in the first, finger positions as fractions of the window, touches go out in pixels.
    void SetSizes(glm::ivec2 window, glm::ivec2 drawable);
    // False when the event is no input event of ours.
    bool Handle(const SDL_Event& event, InputSnapshot& input, double nowSeconds);
    // Ends every contact, e.g. when the window loses focus mid-drag.
    void CancelAll() { touches_.CancelAll(); }
    // The touches since the previous frame go into input.
    void EndFrame(InputSnapshot& input, double nowSeconds);
    glm::vec2 ToDrawable(int x, int y) const;

private:
    glm::vec2 FingerToDrawable(float x, float y) const;

    glm::ivec2 window_{1};
    glm::ivec2 drawable_{1};
    TouchEmulator touches_;
};

} // namespace engine::gfx
