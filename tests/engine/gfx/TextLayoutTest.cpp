/*
 * Lays out short strings with a fake font of round metrics, so that expected pen positions can be
 * worked out by hand. The tests go through the Layout helper, which hands text, metrics and box to
 * LayoutText, and then read glyph pens, line count and widest line from the returned block. Y
 * grows upwards: a box's y is its bottom edge, and lines step down from y + height.
 */
#include "engine/gfx/TextLayout.h"

#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

using draw::HorizontalAlign;
using draw::VerticalAlign;

// Every letter is 10 px wide; "AV" kerns by -2.
class FixedMetrics : public TextMetrics {
public:
    float Advance(char32_t) const override { return 10.0f; }
    // The order of the pair matters: V followed by A gets no kerning.
    float Kerning(char32_t a, char32_t b) const override { return a == U'A' && b == U'V' ? -2.0f : 0.0f; }
    float Ascent() const override { return 8.0f; }
    float LineHeight() const override { return 12.0f; }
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

} // namespace
} // namespace engine::gfx
