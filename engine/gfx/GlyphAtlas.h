#pragma once

#include "engine/gfx/GlApi.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine::gfx {

struct Glyph {
    GLuint texture = 0;     // atlas page; 0 for glyphs with no ink (spaces)
    glm::vec4 uvRect{0.0f}; // x, y, width, height in the page
    glm::vec2 offset{0.0f}; // bottom-left corner relative to the pen on the baseline, pixels
    glm::vec2 size{0.0f};   // pixels
};

// Coverage masks packed into single-channel pages in rows ("shelves"); a full page starts another.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // coverage: width * height bytes, bottom row first.
    Glyph Add(const unsigned char* coverage, glm::ivec2 size, glm::vec2 offset);

private:
    struct Page {
        GLuint texture = 0;
        int x = 0;
        int y = 0;
        int shelfHeight = 0;
    };
    Page& PageWithRoom(glm::ivec2 size);

    std::vector<Page> pages_;
};

} // namespace engine::gfx
