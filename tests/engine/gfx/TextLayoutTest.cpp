#include "engine/gfx/TextLayout.h"

#include <gtest/gtest.h>
#include <map>

namespace engine::gfx {
namespace {

using draw::HorizontalAlign;
using draw::VerticalAlign;

// Every letter is 10 px wide; "AV" kerns by -2.
class FixedMetrics : public TextMetrics {
public:
    float Advance(char32_t) const override { return 10.0f; }
    float Kerning(char32_t a, char32_t b) const override { return a == U'A' && b == U'V' ? -2.0f : 0.0f; }
    float Ascent() const override { return 8.0f; }
    float LineHeight() const override { return 12.0f; }
    draw::ScreenRect Ink(char32_t c) const override {
        return c == U' ' ? draw::ScreenRect{} : draw::ScreenRect{1, -2, 8, 10};
    }
};

// Metrics that scale with the size: letters half an em wide, inked from the baseline's descent
// to the ascent.
class ScaledMetrics : public TextMetrics {
public:
    explicit ScaledMetrics(float size) : size_(size) {}
    float Advance(char32_t) const override { return size_ * 0.5f; }
    float Kerning(char32_t, char32_t) const override { return 0.0f; }
    float Ascent() const override { return size_ * 0.8f; }
    float LineHeight() const override { return size_ * 1.2f; }
    draw::ScreenRect Ink(char32_t c) const override {
        return c == U' ' ? draw::ScreenRect{} : draw::ScreenRect{0, -0.2f * size_, 0.5f * size_, size_};
    }

private:
    float size_;
};

TextBlock Layout(std::u32string_view text, TextBox box) {
    return LayoutText(text, FixedMetrics{}, box);
}

// Finds lines by a change of baseline, so glyphs must come in reading order; a blank line has no
// glyph and adds no entry.
std::vector<float> LineStarts(const TextBlock& block) {
    std::vector<float> starts;
    // No real baseline lies this high, so the first glyph opens a line.
    float baseline = 1e9f;
    for (const PlacedGlyph& g : block.glyphs) {
        if (g.pen.y != baseline) {
            starts.push_back(g.pen.x);
            baseline = g.pen.y;
        }
    }
    return starts;
}

TEST(TextLayout, WrapsAtSpacesAndStacksLinesDownFromTheTop) {
    const TextBlock block = Layout(U"aaa bbb ccc", {{100, 200, 75, 50}});
    ASSERT_EQ(block.lineCount, 2);
    ASSERT_EQ(block.glyphs.size(), 9u); // spaces are not placed
    // "aaa bbb" is 7 x 10 = 70 and fits in 75, while adding " ccc" would need 110. The space at
    // the break does not count, or this would be 80.
    EXPECT_EQ(block.widestLine, 70.0f);
    EXPECT_EQ(block.glyphs[3].pen, glm::vec2(140, 242)); // first b after "aaa ", baseline = top - ascent
    EXPECT_EQ(block.glyphs[6].pen, glm::vec2(100, 230)); // first 'c' opens line two, one line height lower
}

TEST(TextLayout, HonoursLineBreaksAndBlankLines) {
    const TextBlock block =
        Layout(U"ab\n\ncd", {{0, 0, 500, 100}, HorizontalAlign::Left, VerticalAlign::Top, true, 1.5f});
    EXPECT_EQ(block.lineCount, 3);
    ASSERT_EQ(block.glyphs.size(), 4u);
    // The blank middle line takes up its full height: 12 x 1.5 = 18 per line, so 'c' sits 36 below
    // 'a'.
    EXPECT_EQ(block.glyphs[2].pen.y, block.glyphs[0].pen.y - 2 * 18.0f); // lineSpacing 1.5
}

TEST(TextLayout, SplitsAWordWiderThanTheBoxBetweenLetters) {
    const TextBlock block = Layout(U"abcdefghij", {{0, 0, 35, 100}});
    // Three letters fit in 35 px, so ten letters break as 3 + 3 + 3 + 1.
    EXPECT_EQ(block.lineCount, 4);
    EXPECT_LE(block.widestLine, 35.0f);
}

TEST(TextLayout, WithoutWrapALongLineStaysWhole) {
    const TextBlock block =
        Layout(U"aaa bbb ccc", {{0, 0, 30, 100}, HorizontalAlign::Left, VerticalAlign::Top, false});
    EXPECT_EQ(block.lineCount, 1);
    EXPECT_EQ(block.widestLine, 110.0f);
}

struct AlignCase {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float firstX;
    float firstBaseline;
};

class TextAlignTest : public testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignTest, PlacesTheBlockInsideTheBox) {
    // Two lines, 30 and 10 px wide, in a 100 x 60 box at (10, 20): block height 12 + 12 = 24.
    const AlignCase& c = GetParam();
    const TextBlock block = Layout(U"abc\nd", {{10, 20, 100, 60}, c.horizontal, c.vertical});
    ASSERT_EQ(block.glyphs.size(), 4u);
    EXPECT_EQ(block.glyphs[0].pen, glm::vec2(c.firstX, c.firstBaseline));
}

// Top: 20 + 60 - 8 = 72. Middle: 36 px are free, so the block starts 18 below the top, 80 - 18 - 8
// = 54. Bottom: 20 + 24 - 8 = 36. Across, the 30 px line starts at 10 + 70 / 2 = 45 or 10 + 70 =
// 80.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         testing::Values(AlignCase{HorizontalAlign::Left, VerticalAlign::Top, 10, 72},
                                         AlignCase{HorizontalAlign::Centre, VerticalAlign::Middle, 45, 54},
                                         AlignCase{HorizontalAlign::Right, VerticalAlign::Bottom, 80, 36}));

TEST(TextLayout, CentredLinesCentreIndividually) {
    const TextBlock block = Layout(U"abc\nd", {{0, 0, 100, 60}, HorizontalAlign::Centre});
    // (100 - 30) / 2 and (100 - 10) / 2: the short line is not aligned to the start of the long
    // one.
    EXPECT_EQ(LineStarts(block), (std::vector<float>{35, 45}));
}

TEST(TextLayout, AppliesKerningBetweenNeighbours) {
    const TextBlock block = Layout(U"AVA", {{0, 0, 200, 20}});
    ASSERT_EQ(block.glyphs.size(), 3u);
    // The kerning pulls V back to 10 - 2 = 8, and this shift carries on into the next pen and the
    // line width.
    EXPECT_EQ(block.glyphs[1].pen.x, 8.0f);
    EXPECT_EQ(block.glyphs[2].pen.x, 18.0f);
    EXPECT_EQ(block.widestLine, 28.0f);
}

// One face per size, as the font library hands them out.
class Faces {
public:
    FaceAtSize AtSize() {
        return [this](float size) { return &faces_.try_emplace(size, size).first->second; };
    }

private:
    std::map<float, ScaledMetrics> faces_;
};

bool InkInside(const FittedText& fitted, const draw::ScreenRect& rect) {
    const draw::ScreenRect ink = InkBounds(fitted.block, ScaledMetrics(fitted.sizePx));
    return ink.x >= rect.x - 0.5f && ink.y >= rect.y - 0.5f &&
           ink.x + ink.width <= rect.x + rect.width + 0.5f &&
           ink.y + ink.height <= rect.y + rect.height + 0.5f;
}

TEST(TextFit, ShrinksOnlyWhatDoesNotFit) {
    struct Case {
        const char* name;
        std::u32string text;
        TextBox box;
        float minSize;
        float expectedSize; // 0: smaller than the asked 20 and at least minSize
        int expectedLines;
        bool wordsWhole;
    };
    const Case cases[] = {
        {"fits as it is", U"abc def", {{0, 0, 200, 40}}, 12, 20, 1, true},
        // 13 letters of 10 px do not fit 100 px: a label shrinks to one line, it does not wrap
        {"label shrinks on one line",
         U"WATCH A VIDEO",
         {{0, 0, 100, 40}, HorizontalAlign::Centre, VerticalAlign::Middle, false},
         12,
         0,
         1,
         true},
        // a long word is never broken while a smaller size keeps it whole
        {"long word shrinks whole", U"EINSTELLUNGEN", {{0, 0, 100, 60}}, 12, 0, 1, true},
        // a paragraph wraps at full size when its lines fit the height
        {"paragraph wraps", U"aaaa bbbb cccc", {{0, 0, 100, 80}}, 12, 20, 2, true},
        // too tall at full size: smaller, still whole words
        {"paragraph shrinks", U"aaaa bbbb cccc dddd eeee", {{0, 0, 100, 50}}, 12, 0, -1, true},
        // a label too long for one line even at its minimum wraps at spaces, as large as that fits
        {"label wraps past its minimum",
         U"aaaa bbbb cccc",
         {{0, 0, 60, 80}, HorizontalAlign::Left, VerticalAlign::Top, false},
         12,
         20,
         3,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Faces faces;
        const FittedText fitted = FitText(c.text, faces.AtSize(), c.box, 20, c.minSize);
        if (c.expectedSize > 0) {
            EXPECT_EQ(fitted.sizePx, c.expectedSize);
        } else {
            EXPECT_LT(fitted.sizePx, 20.0f);
            EXPECT_GE(fitted.sizePx, c.minSize);
        }
        if (c.expectedLines > 0) {
            EXPECT_EQ(fitted.block.lineCount, c.expectedLines);
        }
        EXPECT_EQ(fitted.block.splitWord, !c.wordsWhole);
        EXPECT_TRUE(InkInside(fitted, c.box.rect));
    }
}

TEST(TextFit, BelowItsMinimumATextBreaksWordsAndShrinksRatherThanLeaveItsBox) {
    Faces faces;
    const TextBox box{{10, 10, 40, 30}};
    const FittedText fitted = FitText(U"Unbelievably long words everywhere", faces.AtSize(), box, 20, 12);
    EXPECT_LT(fitted.sizePx, 12.0f);
    EXPECT_GE(fitted.sizePx, kSmallestTextPx);
    EXPECT_TRUE(InkInside(fitted, box.rect));
}

} // namespace
} // namespace engine::gfx
