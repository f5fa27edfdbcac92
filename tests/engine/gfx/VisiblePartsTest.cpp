#include "engine/gfx/VisibleParts.h"

#include "engine/gfx/BatchGeometry.h"

#include <gtest/gtest.h>
#include <vector>

namespace engine::gfx {
namespace {

// A 64 x 32 picture (16 x 16 cells of 4 x 2 texels), opaque but for a clear rectangle [x0, x1) x [y0, y1).
std::vector<unsigned char> Picture(int x0, int y0, int x1, int y1) {
    std::vector<unsigned char> rgba(64 * 32 * 4, 255);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            rgba[static_cast<size_t>((y * 64 + x) * 4 + 3)] = 0;
    return rgba;
}

float Area(const std::vector<glm::vec4>& parts) {
    float area = 0;
    for (const glm::vec4& p : parts)
        area += (p.z - p.x) * (p.w - p.y);
    return area;
}

TEST(VisibleParts, LeaveOutTheClearCellsOfAPictureBeyondAFilteringMargin) {
    // Clear texels 4..59 x 4..27: cells 2..13 x 3..12 are clear with a two-texel margin, texels
    // 8..55 x 6..25.
    const auto frame = Picture(4, 4, 60, 28);
    const auto parts = VisibleParts(frame.data(), {64, 32});
    EXPECT_NEAR(Area(parts), 1 - (12 / 16.f) * (10 / 16.f), 1e-5f);
    for (const glm::vec4& p : parts) // nothing drawn inside what is left out
        EXPECT_FALSE(p.x >= 8 / 64.f && p.z <= 56 / 64.f && p.y >= 6 / 32.f && p.w <= 26 / 32.f);
    EXPECT_EQ(parts.size(), 3u + 10 * 2 + 3) << "a row's cells are joined";

    const auto opaque = Picture(0, 0, 0, 0);
    EXPECT_TRUE(VisibleParts(opaque.data(), {64, 32}).empty()) << "nothing clear: drawn whole";
    const auto pinhole = Picture(24, 12, 40, 20);
    EXPECT_TRUE(VisibleParts(pinhole.data(), {64, 32}).empty()) << "too little clear to bother";
}

TEST(VisibleParts, AreDrawnWhereTheyLieInTheRectWithTheirTextureCoordinates) {
    const draw::ScreenRect rect{10, 20, 400, 200};
    BatchVertices out;
    AppendParts(rect, {{0, 0, 1, 0.25f}, {0.5f, 0.25f, 0.75f, 1}}, glm::vec4(1), out);
    ASSERT_EQ(out.size(), 12u);
    for (const BatchVertex& v : out) {
        EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-5f);
        EXPECT_NEAR(v.uv.y, (v.position.y - rect.y) / rect.height, 1e-5f);
    }
}

} // namespace
} // namespace engine::gfx
