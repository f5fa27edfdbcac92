#pragma once

#include <string>

namespace engine::gfx {

// One line to the engine log, marked as coming from the graphics backend.
void GfxLog(const std::string& line);

} // namespace engine::gfx
