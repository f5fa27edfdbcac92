#pragma once

#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>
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
    // The glyph's inked area relative to its pen on the baseline (y up); empty for a space.
    virtual draw::ScreenRect Ink(char32_t codepoint) const = 0;
};

struct PlacedGlyph {
    char32_t codepoint;
    glm::vec2 pen; // baseline origin in screen pixels
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs; // spaces and line breaks are not placed
    int lineCount = 0;
    float widestLine = 0.0f;
    bool splitWord = false; // a word wider than the box was broken between letters
};

struct TextBox {
    draw::ScreenRect rect;
    draw::HorizontalAlign horizontal = draw::HorizontalAlign::Left;
    draw::VerticalAlign vertical = draw::VerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool splitWords = true; // a word wider than the box may break between letters
};

// Breaks at '\n' and, when wrapping, at spaces; a word wider than the box is split between letters
// rather than left sticking out.  Pens are snapped to whole pixels so glyphs stay crisp.
TextBlock LayoutText(std::u32string_view text, const TextMetrics& metrics, const TextBox& box);

// The bounds of the block's ink, empty when nothing is inked.
draw::ScreenRect InkBounds(const TextBlock& block, const TextMetrics& metrics);

struct FittedText {
    TextBlock block;
    float sizePx = 0.0f;
    TextBox box; // the box as laid out: wrapping and word breaking as the fit needed them
};

// The metrics of the text's font at a pixel size (null when the font cannot be had).
using FaceAtSize = std::function<const TextMetrics*(float sizePx)>;

// Lays the text out as large as it fits its box, ink inside the rect: first at sizes from sizePx
// down to minSizePx, whole words only (a box that does not wrap tries one line before wrapping
// at spaces), and only then smaller still, breaking words, so the text never leaves its box.
FittedText FitText(std::u32string_view text, const FaceAtSize& faceAt, const TextBox& box, float sizePx,
                   float minSizePx);

// The smallest size FitText goes to when even minSizePx does not fit.
inline constexpr float kSmallestTextPx = 6.0f;

// How far a text may shrink, whole words kept, when its element names no minimum.
inline float DefaultMinimumTextSize(float sizePx) {
    return std::max(std::min(12.0f, sizePx), std::round(sizePx * 0.6f));
}

} // namespace engine::gfx
