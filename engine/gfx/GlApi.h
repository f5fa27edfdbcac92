#pragma once

// The generated loader covers desktop GL 3.3 core and GLES 3.0 with one set of entry points.
#include <glad/gl.h>

namespace engine::gfx {

enum class GlFlavour { DesktopCore33, Es30 };

const char* FlavourName(GlFlavour flavour);

} // namespace engine::gfx
