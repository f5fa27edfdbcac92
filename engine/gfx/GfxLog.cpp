#include "engine/gfx/GfxLog.h"

#include "engine/core/Log.h"
#include "engine/gfx/GlApi.h"

namespace engine::gfx {

void GfxLog(const std::string& line) {
    Log::Info("gfx: " + line);
}

const char* FlavourName(GlFlavour flavour) {
    return flavour == GlFlavour::DesktopCore33 ? "OpenGL 3.3 core" : "OpenGL ES 3.0";
}

} // namespace engine::gfx
