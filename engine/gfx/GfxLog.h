#pragma once

#include <string>

namespace engine::gfx {

// One line to the engine log, marked as coming from the graphics backend: GfxLog for what was set up,
// GfxWarn for something that did not work and was worked around.
void GfxLog(const std::string& line);
void GfxWarn(const std::string& line);

} // namespace engine::gfx
