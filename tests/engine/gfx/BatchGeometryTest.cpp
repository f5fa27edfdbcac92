/*
 * Checks the vertices produced for ribbons, particles and interface rectangles, with no graphics
 * context needed. The Append functions add to the end of the BatchVertices they are given, six
 * vertices for each rectangular piece, so the tests can count pieces and pick corners by index. A
 * test that uses the same buffer twice has to know that it is empty first.
 */
#include "engine/gfx/BatchGeometry.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

TEST(Gradient, InterpolatesBetweenKeysAndHoldsTheEnds) {
    const std::vector<draw::ColourKey> keys{{0.25f, {1, 0, 0, 1}}, {0.75f, {0, 0, 1, 0}}};
    // Outside the keys the nearest one holds: 0.0 takes the key at 0.25, and 1.0 the one at 0.75.
    // Halfway between them each channel is averaged, alpha included, and an empty list gives
    // opaque white.
    EXPECT_EQ(EvaluateGradient(keys, 0.0f), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(EvaluateGradient(keys, 0.5f), glm::vec4(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(EvaluateGradient(keys, 1.0f), glm::vec4(0, 0, 1, 0));
    EXPECT_EQ(EvaluateGradient({}, 0.3f), glm::vec4(1.0f));
}

TEST(Ribbon, FacesTheCameraWithPerPointWidthsAndGradient) {
    draw::LineItem line;
    line.points = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}; // the repeated point is dropped
    // Widths run parallel to the points, the repeated one included. Dropping that point has to
    // drop its width too, or x = 2 would read 0.4 in place of 0.6 and come out at a half-width of
    // 0.2.
    line.widths = {0.2f, 0.4f, 0.4f, 0.6f};
    line.gradient = {{0, {1, 0, 0, 1}}, {1, {0, 1, 0, 1}}};
    BatchVertices out;
    AppendRibbon(line, {1, 0, -5}, out);
    ASSERT_EQ(out.size(), 12u); // two segments
    for (const BatchVertex& v : out) {
        EXPECT_FLOAT_EQ(v.position.z, 0.0f); // spread sideways in the plane facing the camera
    }
    // The line lies on y = 0, so the largest |y| among the vertices at x is half the ribbon's
    // width there.
    const auto halfWidthAt = [&](float x) {
        float widest = 0.0f;
        for (const BatchVertex& v : out) {
            if (std::abs(v.position.x - x) < 1e-5f) {
                widest = std::max(widest, std::abs(v.position.y));
            }
        }
        return widest;
    };
    EXPECT_NEAR(halfWidthAt(0), 0.1f, 1e-5f);
    EXPECT_NEAR(halfWidthAt(1), 0.2f, 1e-5f);
    EXPECT_NEAR(halfWidthAt(2), 0.3f, 1e-5f);
    EXPECT_EQ(out.front().colour, glm::vec4(1, 0, 0, 1));
    for (const BatchVertex& v : out) {
        if (v.position.x == 1.0f) {
            // x = 1 is halfway along the 2 units of line, so red has faded to 0.5.
            EXPECT_NEAR(v.colour.x, 0.5f, 1e-5f);
        }
    }
}

TEST(Ribbon, NeedsTwoDistinctPointsAndClosesLoops) {
    draw::LineItem line;
    line.points = {{1, 1, 1}, {1, 1, 1}};
    BatchVertices out;
    AppendRibbon(line, {0, 0, -5}, out);
    EXPECT_TRUE(out.empty());
    line.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    line.loop = true;
    AppendRibbon(line, {0, 0, -5}, out);
    // out was still empty after the first call, so all 18 vertices belong to this one: three
    // points make three segments once the loop is closed, against two (12 vertices) if it were
    // left open.
    EXPECT_EQ(out.size(), 18u);
}

TEST(Particles, AreCameraAlignedSquares) {
    draw::ParticleItem item;
    item.particles = {{{0, 0, 0}, 2.0f, {1, 1, 1, 1}}};
    BatchVertices out;
    AppendParticles(item, {1, 0, 0}, {0, 0, 1}, out);
    ASSERT_EQ(out.size(), 6u);
    // Size is the full side, so each corner lies 1 unit from the centre along the right and up
    // vectors given. Vertices 0 and 2 are opposite corners: minus both, then plus both.
    EXPECT_EQ(out[0].position, glm::vec3(-1, 0, -1));
    EXPECT_EQ(out[2].position, glm::vec3(1, 0, 1));
}

TEST(UiQuad, RotatesAnticlockwiseAboutThePivot) {
    BatchVertices out;
    AppendUiQuad({0, 0, 10, 10}, {0, 0, 1, 1}, glm::vec4(1), 90.0f, {0, 0}, out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_NEAR(out[1].position.x, 0.0f, 1e-5f); // corner (10, 0) turns to (0, 10)
    // A quarter turn sends (x, y) to (-y, x). The tolerance is there because the cosine of 90
    // degrees is not exactly zero in floating point.
    EXPECT_NEAR(out[1].position.y, 10.0f, 1e-5f);
}

TEST(NineSlice, KeepsBordersAtPixelSizeAndShrinksThemInTinyRects) {
    draw::UiImage image;
    image.slice = {4, 4, 4, 4};
    image.sliceScale = 2.0f;
    image.rect = {10, 20, 100, 50};
    BatchVertices out;
    AppendNineSlice(image, {16, 16}, out);
    ASSERT_EQ(out.size(), 9u * 6u);
    EXPECT_EQ(out[1].position.x, 18.0f); // bottom-left piece is 8 screen px wide
    EXPECT_EQ(out[1].uv.x, 0.25f);       // and 4 of 16 texels

    image.rect = {0, 0, 10, 40}; // narrower than both borders (16 px)
    // AppendNineSlice adds to the buffer, so the pieces of the first rectangle have to go before
    // the loop below inspects the new ones.
    out.clear();
    AppendNineSlice(image, {16, 16}, out);
    for (std::size_t q = 0; q < out.size(); q += 6) {
        // The two borders want 8 px each out of 10. Unshrunk, the left one would end at 8 and the
        // right one start at 2, and the centre would run backwards between them. Vertices 0 and 1
        // of a piece are its left and right ends.
        EXPECT_LT(out[q].position.x, out[q + 1].position.x) << "piece " << q / 6 << " turned inside out";
        EXPECT_LE(out[q + 1].position.x, 10.0f);
    }
}

} // namespace
} // namespace engine::gfx
