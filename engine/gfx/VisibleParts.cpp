/*
 * Finds the painted areas of an RGBA picture by testing the alpha of each cell in a 16 by 16 grid
 * and joining painted neighbours along a row. The resulting rectangles do not overlap, so no pixel
 * is blended twice when they are drawn. An empty result tells the caller to draw the whole
 * picture; null and small pictures give that too.
 */
#include "engine/gfx/VisibleParts.h"

#include <algorithm>
#include <cstddef>

namespace engine::gfx {

namespace {

constexpr int kCells = 16;
// Filtering reaches this far into a cell from a neighbour's texels.
constexpr int kMarginTexels = 2;

} // namespace

std::vector<glm::vec4> VisibleParts(const unsigned char* rgba, glm::ivec2 size) {
    if (!rgba || size.x < 2 * kCells || size.y < 2 * kCells) {
        return {};
    }
    // Multiplying before dividing makes the cells meet without gaps at any size: 100 pixels split
    // at 0, 6, 12 and so on, and the last cell ends at 100.
    const auto edge = [](int cell, int extent) { return cell * extent / kCells; };
    // Looks beyond the cell by the margin because the rectangles themselves are not widened: in a
    // 100 pixel row, cell 1 covers 6 to 11 but is tested from 4 to 13.
    const auto clear = [&](int cx, int cy) {
        const int x0 = std::max(edge(cx, size.x) - kMarginTexels, 0);
        const int x1 = std::min(edge(cx + 1, size.x) + kMarginTexels, size.x);
        const int y0 = std::max(edge(cy, size.y) - kMarginTexels, 0);
        const int y1 = std::min(edge(cy + 1, size.y) + kMarginTexels, size.y);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) +
                          static_cast<std::size_t>(x)) *
                             4 +
                         3] != 0) {
                    return false;
                }
            }
        }
        return true;
    };
    std::vector<glm::vec4> parts;
    int clearCells = 0;
    const glm::vec2 s(size);
    for (int cy = 0; cy < kCells; ++cy) {
        for (int cx = 0; cx < kCells;) {
            if (clear(cx, cy)) {
                ++clearCells, ++cx;
                continue;
            }
            const int first = cx;
            while (cx < kCells && !clear(cx, cy)) {
                ++cx;
            }
            parts.emplace_back(
                static_cast<float>(edge(first, size.x)) / s.x, static_cast<float>(edge(cy, size.y)) / s.y,
                static_cast<float>(edge(cx, size.x)) / s.x, static_cast<float>(edge(cy + 1, size.y)) / s.y);
        }
    }
    // A quarter is 64 of 256 cells, so 63 clear ones still give an empty list. A fully clear
    // picture also ends up empty, having no parts.
    if (4 * clearCells < kCells * kCells) {
        return {};
    }
    return parts;
}

} // namespace engine::gfx
