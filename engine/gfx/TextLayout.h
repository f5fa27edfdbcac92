#pragma once

#include "engine/draw/DrawList.h"

#include <string_view>
#include <vector>

namespace engine::gfx {

// Glyph measurements in pixels for one font, size and style.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float Advance(char32_t codepoint) const = 0;
    virtual float Kerning(char32_t previous, char32_t codepoint) const = 0;
    virtual float Ascent() const = 0;
    virtual float LineHeight() const = 0;
};

struct PlacedGlyph {
    char32_t codepoint;
    glm::vec2 pen; // baseline origin in screen pixels
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs; // spaces and line breaks are not placed
    int lineCount = 0;
    float widestLine = 0.0f;
};

struct TextBox {
    draw::ScreenRect rect;
    draw::HorizontalAlign horizontal = draw::HorizontalAlign::Left;
    draw::VerticalAlign vertical = draw::VerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

// Breaks at '\n' and, when wrapping, at spaces; a word wider than the box is split between letters
// rather than left sticking out.  Pens are snapped to whole pixels so glyphs stay crisp.
TextBlock LayoutText(std::u32string_view text, const TextMetrics& metrics, const TextBox& box);

} // namespace engine::gfx
