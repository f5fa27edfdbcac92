/*
 * Forwards graphics messages to the engine log under a common "gfx: " prefix.
 */
#include "engine/gfx/GfxLog.h"

#include "engine/core/Log.h"

namespace engine::gfx {

void GfxLog(const std::string& line) {
    Log::Info("gfx: " + line);
}

void GfxWarn(const std::string& line) {
    Log::Warning("gfx: " + line);
}

} // namespace engine::gfx
