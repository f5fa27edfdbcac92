/*
 * Copies a window's snapshot into the engine's input frame; ended touches are left out, so a
 * lifted finger shows only by its absence.
 */
#include "app/DeviceInput.h"

#include "engine/gfx/InputSnapshot.h"

engine::InputFrame ToInputFrame(const engine::gfx::InputSnapshot& snapshot) {
    engine::InputFrame frame;
    for (const auto& t : snapshot.touches)
        if (t.phase != engine::gfx::TouchPhase::Ended)
            frame.fingers.push_back({t.id, t.position});
    if (snapshot.backPressed)
        frame.keysPressed.push_back(engine::Key::Back);
    if (snapshot.spacePressed)
        frame.keysPressed.push_back(engine::Key::Space);
    return frame;
}
