/*
 * Names the GL flavour; any value but DesktopCore33 reads as ES.
 */
#include "engine/gfx/GlApi.h"

namespace engine::gfx {

const char* FlavourName(GlFlavour flavour) {
    return flavour == GlFlavour::DesktopCore33 ? "OpenGL 3.3 core" : "OpenGL ES 3.0";
}

} // namespace engine::gfx
