#pragma once

#include <filesystem>
#include <glm/glm.hpp>

namespace engine::gfx {

// Reads the default framebuffer's colour (the back buffer before a swap) and writes it as an opaque
// PNG, top row first; creates the folder if needed.  False, with one log line, on failure.
bool WriteFramebufferPng(const std::filesystem::path& path, glm::ivec2 size);

} // namespace engine::gfx
