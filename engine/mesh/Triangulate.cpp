/*
 * Cuts a polygon into triangles by repeatedly clipping an ear, a convex corner whose triangle
 * holds no other remaining vertex. It works on a shrinking list of indices, so the triangles refer
 * to the caller's points. The convexity and inside tests both assume an anticlockwise outline; the
 * sign of SignedArea2 tells a caller which way an outline runs.
 */
#include "engine/mesh/Triangulate.h"

namespace engine {

namespace {

float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Points on an edge count as inside, so a vertex touching a candidate ear blocks it. Needs a, b, c
// anticlockwise.
bool InsideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

} // namespace

// Sums the cross products of neighbouring points, wrapping from last to first; a unit square
// listed anticlockwise gives 2.
float SignedArea2(const std::vector<glm::vec2>& polygon) {
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<std::array<int, 3>> TriangulatePolygon(const std::vector<glm::vec2>& polygon) {
    std::vector<int> remaining(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        remaining[i] = static_cast<int>(i);
    }
    std::vector<std::array<int, 3>> triangles;
    while (remaining.size() > 3) {
        const std::size_t n = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const int ia = remaining[(i + n - 1) % n];
            const int ib = remaining[i];
            const int ic = remaining[(i + 1) % n];
            const glm::vec2& a = polygon[static_cast<std::size_t>(ia)];
            const glm::vec2& b = polygon[static_cast<std::size_t>(ib)];
            const glm::vec2& c = polygon[static_cast<std::size_t>(ic)];
            if (Cross(a, b, c) <= 0.0f) {
                continue; // reflex or flat corner
            }
            bool empty = true;
            for (int other : remaining) {
                if (other != ia && other != ib && other != ic &&
                    InsideTriangle(polygon[static_cast<std::size_t>(other)], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (empty) {
                triangles.push_back({ia, ib, ic});
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
                // Ends this pass, because n was read before the list shrank.
                clipped = true;
            }
        }
        if (!clipped) {
            // Only a self-intersecting outline gets here; fan the rest rather than loop forever.
            for (std::size_t i = 1; i + 1 < remaining.size(); ++i) {
                triangles.push_back({remaining[0], remaining[i], remaining[i + 1]});
            }
            return triangles;
        }
    }
    // A full run yields two triangles fewer than there are points; under three points yield none.
    if (remaining.size() == 3) {
        triangles.push_back({remaining[0], remaining[1], remaining[2]});
    }
    return triangles;
}

} // namespace engine
