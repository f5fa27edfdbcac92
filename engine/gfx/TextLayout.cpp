/*
 * Breaks text into lines, places its glyphs in a box whose y axis points up, and searches for a
 * size at which the ink fits. LayoutText cuts the text at newlines, lets LineBreaker fill the
 * lines and then aligns them. FitText repeats that at falling sizes, judging each try by InkBounds
 * and not by the advance widths used for breaking lines.
 */
#include "engine/gfx/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {

namespace {

struct Line {
    std::u32string text;
    float width = 0.0f;
};

// Kerning belongs to a pair, so the first character has none. LayoutText moves its pen by the same
// sums, which is what makes centred and right-aligned lines come out even.
float Measure(std::u32string_view text, const TextMetrics& metrics) {
    float width = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += metrics.Advance(text[i]) + (i > 0 ? metrics.Kerning(text[i - 1], text[i]) : 0.0f);
    }
    return width;
}

// Greedy filling, one paragraph at a time.
class LineBreaker {
public:
    LineBreaker(const TextMetrics& metrics, float maxWidth, bool wrap, bool splitWords)
        : metrics_(metrics), maxWidth_(maxWidth), wrap_(wrap), splitWords_(splitWords) {}

    void AddParagraph(std::u32string_view paragraph) {
        if (!wrap_) {
            lines_.push_back({std::u32string(paragraph), Measure(paragraph, metrics_)});
            return;
        }
        Line current;
        std::size_t start = 0;
        // The bound includes size() so that an empty paragraph still passes through once and
        // yields a blank line. Two spaces in a row give an empty word, which AddWord turns back
        // into a space.
        while (start <= paragraph.size()) {
            std::size_t end = paragraph.find(U' ', start);
            if (end == std::u32string_view::npos) {
                end = paragraph.size();
            }
            AddWord(current, paragraph.substr(start, end - start));
            start = end + 1;
        }
        lines_.push_back(std::move(current));
    }

    std::vector<Line> Take() { return std::move(lines_); }
    bool splitWord() const { return splitWord_; }

private:
    void AddWord(Line& current, std::u32string_view word) {
        std::u32string candidate =
            current.text.empty() ? std::u32string(word) : current.text + U' ' + std::u32string(word);
        // The joined text is measured whole, since the kerning on both sides of the space counts
        // too.
        const float candidateWidth = Measure(candidate, metrics_);
        if (candidateWidth <= maxWidth_) {
            current = {std::move(candidate), candidateWidth};
            return;
        }
        if (word.empty()) {
            return; // a run of spaces at the end of a full line
        }
        if (!current.text.empty()) {
            lines_.push_back(std::move(current));
            current = Line{};
        }
        // The word alone: split it if even that does not fit (and splitting is allowed).
        if (!splitWords_) {
            // The word overflows on a line of its own; the next word no longer fits beside it and
            // starts another.
            current = {std::u32string(word), Measure(word, metrics_)};
            return;
        }
        std::u32string piece;
        for (char32_t c : word) {
            std::u32string longer = piece + c;
            // A piece takes at least one character, however narrow the box. With characters 10
            // wide and a limit of 25, "abcde" becomes "ab", "cd" and "e", and the last stays open
            // for the next word.
            if (!piece.empty() && Measure(longer, metrics_) > maxWidth_) {
                lines_.push_back({piece, Measure(piece, metrics_)});
                longer = std::u32string(1, c);
                splitWord_ = true;
            }
            piece = std::move(longer);
        }
        current = {piece, Measure(piece, metrics_)};
    }

    const TextMetrics& metrics_;
    float maxWidth_;
    bool wrap_;
    bool splitWords_;
    bool splitWord_ = false;
    std::vector<Line> lines_;
};

} // namespace

TextBlock LayoutText(std::u32string_view text, const TextMetrics& metrics, const TextBox& box) {
    LineBreaker breaker(metrics, box.rect.width, box.wrap, box.splitWords);
    std::size_t start = 0;
    // Each paragraph adds at least one line, even for empty text, so lines.size() - 1 below cannot
    // wrap around.
    while (true) {
        const std::size_t end = text.find(U'\n', start);
        breaker.AddParagraph(
            text.substr(start, end == std::u32string_view::npos ? std::u32string_view::npos : end - start));
        if (end == std::u32string_view::npos) {
            break;
        }
        start = end + 1;
    }
    const std::vector<Line> lines = breaker.Take();

    TextBlock block;
    block.lineCount = static_cast<int>(lines.size());
    block.splitWord = breaker.splitWord();
    const float step = metrics.LineHeight() * box.lineSpacing;
    // Spacing counts between lines only: three lines of height 20 at spacing 1.5 take 20 + 2 * 30
    // = 80.
    const float blockHeight = metrics.LineHeight() + step * static_cast<float>(lines.size() - 1);
    const float top = box.rect.y + box.rect.height;
    float blockTop = top;
    if (box.vertical == draw::VerticalAlign::Middle) {
        // Gives the top edge of the centred block: a block of 40 in a box of 100 starting at 0 has
        // its top at 70 and its bottom at 30.
        blockTop = box.rect.y + (box.rect.height + blockHeight) * 0.5f;
    } else if (box.vertical == draw::VerticalAlign::Bottom) {
        blockTop = box.rect.y + blockHeight;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        block.widestLine = std::max(block.widestLine, line.width);
        float x = box.rect.x;
        if (box.horizontal == draw::HorizontalAlign::Centre) {
            x += (box.rect.width - line.width) * 0.5f;
        } else if (box.horizontal == draw::HorizontalAlign::Right) {
            x += box.rect.width - line.width;
        }
        // Only the line's start and its baseline are rounded; rounding every pen would let the
        // line drift from its measured width.
        x = std::round(x);
        const float baseline = std::round(blockTop - metrics.Ascent() - step * static_cast<float>(i));
        for (std::size_t k = 0; k < line.text.size(); ++k) {
            const char32_t c = line.text[k];
            if (k > 0) {
                x += metrics.Kerning(line.text[k - 1], c);
            }
            // A space moves the pen but places no glyph.
            if (c != U' ') {
                block.glyphs.push_back({c, {x, baseline}});
            }
            x += metrics.Advance(c);
        }
    }
    return block;
}

// Each ink rectangle is relative to its glyph's pen. The first one with any area starts the
// bounds, so the origin is not drawn in by the initial zeros; without ink the result is an empty
// rectangle at the origin.
draw::ScreenRect InkBounds(const TextBlock& block, const TextMetrics& metrics) {
    glm::vec2 lo{0.0f}, hi{0.0f};
    bool any = false;
    for (const PlacedGlyph& placed : block.glyphs) {
        const draw::ScreenRect ink = metrics.Ink(placed.codepoint);
        if (ink.width <= 0.0f || ink.height <= 0.0f) {
            continue;
        }
        const glm::vec2 a = placed.pen + glm::vec2(ink.x, ink.y);
        const glm::vec2 b = a + glm::vec2(ink.width, ink.height);
        lo = any ? glm::min(lo, a) : a;
        hi = any ? glm::max(hi, b) : b;
        any = true;
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

namespace {

// Half a pixel of slack: pens are snapped to whole pixels.
bool InkInside(const TextBlock& block, const TextMetrics& metrics, const draw::ScreenRect& rect) {
    if (block.glyphs.empty()) {
        return true;
    }
    const draw::ScreenRect ink = InkBounds(block, metrics);
    constexpr float slack = 0.5f;
    return ink.x >= rect.x - slack && ink.y >= rect.y - slack &&
           ink.x + ink.width <= rect.x + rect.width + slack &&
           ink.y + ink.height <= rect.y + rect.height + slack;
}

// Sizes from large to small in steps of about 4 %, the smallest included.
std::vector<float> SizesDown(float from, float to) {
    std::vector<float> sizes;
    for (float size = from; size > to; size -= std::max(1.0f, std::floor(size * 0.04f))) {
        sizes.push_back(size);
    }
    sizes.push_back(to);
    return sizes;
}

} // namespace

// Prefers whole words to large type: first single lines if the box does not wrap, then wrapping at
// word ends, both down to minSizePx, and only then split words, down to floorPx.
FittedText FitText(std::u32string_view text, const FaceAtSize& faceAt, const TextBox& box, float sizePx,
                   float minSizePx) {
    // Capped at sizePx because std::clamp needs its lower bound not to exceed the upper; a request
    // below kSmallestTextPx is tried at its own size.
    const float floorPx = std::min(kSmallestTextPx, sizePx);
    minSizePx = std::clamp(minSizePx, floorPx, sizePx);
    FittedText last;
    auto attempt = [&](float size, bool wrap, bool split) {
        // A size without a face counts as a failed try and leaves the previous result in last.
        const TextMetrics* metrics = faceAt(std::round(size));
        if (!metrics) {
            return false;
        }
        TextBox tried = box;
        tried.wrap = wrap;
        tried.splitWords = split;
        last = {LayoutText(text, *metrics, tried), std::round(size), tried};
        return (split || !last.block.splitWord) && InkInside(last.block, *metrics, box.rect);
    };
    if (!box.wrap) {
        for (float size : SizesDown(sizePx, minSizePx)) {
            if (attempt(size, false, false)) {
                return last;
            }
        }
    }
    for (float size : SizesDown(sizePx, minSizePx)) {
        if (attempt(size, true, false)) {
            return last;
        }
    }
    for (float size : SizesDown(minSizePx, floorPx)) {
        if (attempt(size, true, true)) {
            return last;
        }
    }
    // Nothing fitted, so this is the last size that had a face, overflowing the box; if none had
    // one, it is a default FittedText.
    return last;
}

} // namespace engine::gfx
