/*
 * Packs glyph masks into texture pages, left to right along shelves. Add asks PageWithRoom for
 * space, uploads at the page's cursor and then moves the cursor on. Only the newest page is tried,
 * so room left in older ones stays unused, and the textures are freed together when the atlas
 * goes. Adding glyphs and destroying the atlas both need a current GL context.
 */
#include "engine/gfx/GlyphAtlas.h"

#include <vector>

namespace engine::gfx {

namespace {
constexpr int kPadding = 1; // keeps linear filtering from bleeding neighbours in
}

GlyphAtlas::~GlyphAtlas() {
    for (const Page& page : pages_) {
        glDeleteTextures(1, &page.texture);
    }
}

GlyphAtlas::Page& GlyphAtlas::PageWithRoom(glm::ivec2 size) {
    if (!pages_.empty()) {
        Page& page = pages_.back();
        // Starts a new shelf above the tallest glyph of the full one.
        if (page.x + size.x + kPadding > kPageSize) {
            page.x = 0;
            page.y += page.shelfHeight + kPadding;
            page.shelfHeight = 0;
        }
        if (page.y + size.y + kPadding <= kPageSize) {
            return page;
        }
    }
    Page page;
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    // Texels between glyphs must be zero, because linear filtering reads them at glyph edges.
    const std::vector<unsigned char> clear(static_cast<std::size_t>(kPageSize * kPageSize), 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pages_.push_back(page);
    return pages_.back();
}

Glyph GlyphAtlas::Add(const unsigned char* coverage, glm::ivec2 size, glm::vec2 offset) {
    // Kept from before the crop, since the source rows are still this long.
    const int rowLength = size.x;
    size = glm::min(size, glm::ivec2(kPageSize - kPadding)); // a giant glyph is cropped, not overrun
    Page& page = PageWithRoom(size);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, page.x, page.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, coverage);
    // Unpack state belongs to the context, so a leftover row length would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    const float scale = 1.0f / static_cast<float>(kPageSize);
    Glyph glyph{page.texture,
                glm::vec4(static_cast<float>(page.x), static_cast<float>(page.y), static_cast<float>(size.x),
                          static_cast<float>(size.y)) *
                    scale,
                offset, glm::vec2(size)};
    page.x += size.x + kPadding;
    page.shelfHeight = std::max(page.shelfHeight, size.y);
    return glyph;
}

} // namespace engine::gfx
