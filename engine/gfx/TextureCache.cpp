/*
 * Turns picture paths into GL textures and owns them until it is destroyed. Get answers from a map
 * keyed by the path as written; on a miss it decodes the file, turns the rows bottom first,
 * uploads them and stores the result. A failed load stores a copy of the checker, so several paths
 * can share one GL id. The constructor uploads textures and the destructor deletes them, so a GL
 * context must be current at both moments.
 */
#include "engine/gfx/TextureCache.h"

#include "engine/gfx/GfxLog.h"
#include "engine/gfx/VisibleParts.h"

#include <algorithm>
#include <stb_image.h>
#include <vector>

namespace engine::gfx {

namespace {

Texture MakeWhite() {
    const unsigned char white[4] = {255, 255, 255, 255};
    return TextureCache::Upload(white, {1, 1}, false);
}

Texture MakeSoftDisc() {
    constexpr int kSize = 64;
    std::vector<unsigned char> pixels(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const glm::vec2 d = (glm::vec2(x, y) + 0.5f) / (kSize * 0.5f) - 1.0f;
            const float falloff = glm::clamp(1.0f - glm::length(d), 0.0f, 1.0f);
            // Only alpha fades; the colour stays white so a tint shows unchanged. Halfway to the
            // rim falloff is 0.5, smoothstep keeps it 0.5 and alpha becomes 127; the corners lie
            // beyond the rim and clamp to 0.
            pixels[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] =
                static_cast<unsigned char>(255.0f * glm::smoothstep(0.0f, 1.0f, falloff));
        }
    }
    return TextureCache::Upload(pixels.data(), {kSize, kSize}, true);
}

Texture MakeChecker() {
    constexpr int kSize = 8;
    std::vector<unsigned char> pixels;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            pixels.insert(pixels.end(), {static_cast<unsigned char>(magenta ? 255 : 20), 0,
                                         static_cast<unsigned char>(magenta ? 255 : 20), 255});
        }
    }
    return TextureCache::Upload(pixels.data(), {kSize, kSize}, false);
}

} // namespace

TextureCache::TextureCache(std::filesystem::path assetsDir)
    : assetsDir_(std::move(assetsDir)), white_(MakeWhite()), softDisc_(MakeSoftDisc()),
      placeholder_(MakeChecker()) {}

TextureCache::~TextureCache() {
    for (const auto& [path, texture] : byPath_) {
        // Paths that failed to load hold the placeholder's id, which is deleted once in the loop
        // below.
        if (texture.id != placeholder_.id) {
            glDeleteTextures(1, &texture.id);
        }
    }
    for (const Texture* own : {&white_, &softDisc_, &placeholder_}) {
        glDeleteTextures(1, &own->id);
    }
}

// The reference stays valid while more paths load: unordered_map does not move its elements and
// nothing here erases one.
const Texture& TextureCache::Get(const std::string& path) {
    if (path.empty()) {
        return white_;
    }
    if (const auto found = byPath_.find(path); found != byPath_.end()) {
        return found->second;
    }
    std::filesystem::path file = assetsDir_ / path;
    // "ui/button" loads "ui/button.png", while a name such as "v1.5" counts as having an
    // extension. The key remains the path as given, so two spellings of one file are loaded twice.
    if (!file.has_extension()) {
        file += ".png";
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    Texture texture = placeholder_;
    if (pixels) {
        // Flipped here rather than through stb's process-wide flag, which other loaders share.
        const auto rowBytes = static_cast<std::size_t>(width) * 4;
        std::vector<unsigned char> bottomUp(rowBytes * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            std::copy_n(pixels + static_cast<std::size_t>(height - 1 - y) * rowBytes, rowBytes,
                        bottomUp.data() + static_cast<std::size_t>(y) * rowBytes);
        }
        stbi_image_free(pixels);
        texture = Upload(bottomUp.data(), {width, height}, true);
        texture.visibleParts = VisibleParts(bottomUp.data(), {width, height});
    } else {
        GfxWarn("texture " + file.string() + " could not be loaded (" + stbi_failure_reason() +
                "), showing a placeholder");
    }
    // Failures are stored as well, which is what stops a bad path from being read and reported
    // again.
    return byPath_.emplace(path, texture).first->second;
}

// The caller takes over the GL id, since Texture does not delete it. The new texture stays bound
// on the active unit.
Texture TextureCache::Upload(const unsigned char* rgba, glm::ivec2 size, bool smooth) {
    Texture texture{0, size};
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    if (smooth) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        // GL's default minifying filter reads mipmaps; without this line a texture that has none
        // would be incomplete and not sample properly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    }
    return texture;
}

} // namespace engine::gfx
