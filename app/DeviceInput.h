#pragma once

#include "engine/input/Input.h"

namespace engine::gfx {
struct InputSnapshot;
}

// What the window's devices reported this frame, as the engine's input reads it: the contacts
// still down and the keys pressed.
engine::InputFrame ToInputFrame(const engine::gfx::InputSnapshot& snapshot);
