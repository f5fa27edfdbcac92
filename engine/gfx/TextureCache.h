#pragma once

#include "engine/gfx/GlApi.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::gfx {

struct Texture {
    GLuint id = 0;
    glm::ivec2 size{0};
    std::vector<glm::vec4> visibleParts; // see VisibleParts; empty: draw the whole picture
};

// RGBA textures from PNG files under the assets folder, loaded once per path.  A file that is missing
// or unreadable shows as a magenta checker and is reported once, so a wrong path is obvious on screen
// without flooding the log.  Row 0 of every texture is the bottom of the picture.
class TextureCache {
public:
    explicit TextureCache(std::filesystem::path assetsDir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const Texture& Get(const std::string& path);
    const Texture& White() const { return white_; }
    const Texture& SoftDisc() const { return softDisc_; }

    // Bottom row first, 4 bytes per pixel.
    static Texture Upload(const unsigned char* rgba, glm::ivec2 size, bool smooth);

private:
    std::filesystem::path assetsDir_;
    std::unordered_map<std::string, Texture> byPath_;
    Texture white_;
    Texture softDisc_;
    Texture placeholder_;
};

} // namespace engine::gfx
