/*
 * Reads the default framebuffer into memory, flips the rows, makes every pixel opaque and writes
 * the result as a PNG. It leaves the default framebuffer bound and the pack alignment at 1.
 */
#include "engine/gfx/Screenshot.h"

#include "engine/gfx/GfxLog.h"
#include "engine/gfx/GlApi.h"

#include <algorithm>
#include <stb_image_write.h>
#include <vector>

namespace engine::gfx {

bool WriteFramebufferPng(const std::filesystem::path& path, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) {
        GfxWarn("screenshot " + path.string() + " skipped: nothing has been rendered");
        return false;
    }
    const auto width = static_cast<std::size_t>(size.x);
    const auto height = static_cast<std::size_t>(size.y);
    std::vector<unsigned char> pixels(width * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<unsigned char> flipped(pixels.size());
    for (std::size_t y = 0; y < height; ++y) {
        // GL returns the bottom row first while PNG starts at the top, so with a height of 3,
        // output row 0 comes from source row 2.
        std::copy_n(&pixels[(height - 1 - y) * width * 4], width * 4, &flipped[y * width * 4]);
    }
    for (std::size_t i = 3; i < flipped.size(); i += 4) {
        flipped[i] = 255; // the default framebuffer's alpha is meaningless in a picture
    }
    // With an error code, create_directories reports a failure without throwing. A folder that
    // could not be made then shows up as a failed write below.
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    if (!stbi_write_png(path.string().c_str(), size.x, size.y, 4, flipped.data(), size.x * 4)) {
        GfxWarn("screenshot " + path.string() + " could not be written");
        return false;
    }
    return true;
}

} // namespace engine::gfx
