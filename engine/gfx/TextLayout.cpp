/*
 * Breaks text into lines and places each glyph on a baseline inside a box, with y pointing up.
 * LayoutText splits at newlines and hands each paragraph to LineBreaker, which fills lines up to
 * the box width when wrapping is on. The finished lines are then aligned using their measured
 * widths. Measuring and placing both add advances and kerning the same way, so the two must be
 * changed together.
 */
#include "engine/gfx/TextLayout.h"

#include <cmath>

namespace engine::gfx {

namespace {

struct Line {
    std::u32string text;
    float width = 0.0f;
};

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
    LineBreaker(const TextMetrics& metrics, float maxWidth, bool wrap)
        : metrics_(metrics), maxWidth_(maxWidth), wrap_(wrap) {}

    void AddParagraph(std::u32string_view paragraph) {
        if (!wrap_) {
            lines_.push_back({std::u32string(paragraph), Measure(paragraph, metrics_)});
            return;
        }
        Line current;
        std::size_t start = 0;
        // The comparison includes the end so that an empty paragraph or a trailing space still
        // yields a final empty word.
        while (start <= paragraph.size()) {
            std::size_t end = paragraph.find(U' ', start);
            if (end == std::u32string_view::npos) {
                end = paragraph.size();
            }
            AddWord(current, paragraph.substr(start, end - start));
            start = end + 1;
        }
        // The last line is added even when it is empty, which is how blank lines keep their
        // height.
        lines_.push_back(std::move(current));
    }

    std::vector<Line> Take() { return std::move(lines_); }

private:
    void AddWord(Line& current, std::u32string_view word) {
        // The whole candidate is measured again, rather than adding the word's width, so kerning
        // on both sides of the space is counted.
        std::u32string candidate =
            current.text.empty() ? std::u32string(word) : current.text + U' ' + std::u32string(word);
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
        // The word alone: split it if even that does not fit.
        std::u32string piece;
        // A piece always accepts its first character, even one wider than the box, so splitting
        // makes progress. With a width of 5 and letters 3 wide, "abc" puts one letter on each
        // line.
        for (char32_t c : word) {
            std::u32string longer = piece + c;
            if (!piece.empty() && Measure(longer, metrics_) > maxWidth_) {
                lines_.push_back({piece, Measure(piece, metrics_)});
                longer = std::u32string(1, c);
            }
            piece = std::move(longer);
        }
        // The last piece stays open as the current line, so the next word may still join it.
        current = {piece, Measure(piece, metrics_)};
    }

    const TextMetrics& metrics_;
    float maxWidth_;
    bool wrap_;
    std::vector<Line> lines_;
};

} // namespace

TextBlock LayoutText(std::u32string_view text, const TextMetrics& metrics, const TextBox& box) {
    LineBreaker breaker(metrics, box.rect.width, box.wrap);
    std::size_t start = 0;
    while (true) {
        // Text ending in a newline gives a final empty paragraph, so "a\n" makes two lines. Even
        // empty text makes one, which keeps the size minus one below from wrapping around.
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
    const float step = metrics.LineHeight() * box.lineSpacing;
    // The first line counts at its plain height and only the later ones at the spaced step. A line
    // height of 20 with spacing 1.5 and three lines gives 20 + 2 * 30 = 80.
    const float blockHeight = metrics.LineHeight() + step * static_cast<float>(lines.size() - 1);
    const float top = box.rect.y + box.rect.height;
    float blockTop = top;
    // blockTop is the upper edge of the text. A block 80 high in a box from 0 to 100 gets 90 when
    // centred, leaving 10 above and below. A block taller than its box sticks out instead of being
    // clipped.
    if (box.vertical == draw::VerticalAlign::Middle) {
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
        // Only the line's start and its baseline are rounded to whole units. Advances within the
        // line keep their fractions, so rounding errors do not build up.
        x = std::round(x);
        const float baseline = std::round(blockTop - metrics.Ascent() - step * static_cast<float>(i));
        for (std::size_t k = 0; k < line.text.size(); ++k) {
            const char32_t c = line.text[k];
            if (k > 0) {
                x += metrics.Kerning(line.text[k - 1], c);
            }
            // Spaces produce no glyph but still move the pen and take part in kerning.
            if (c != U' ') {
                block.glyphs.push_back({c, {x, baseline}});
            }
            x += metrics.Advance(c);
        }
    }
    return block;
}

} // namespace engine::gfx
