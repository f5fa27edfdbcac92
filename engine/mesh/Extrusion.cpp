/*
 * Builds a solid from a flat outline, centred on z = 0. The outline is cleaned and brought to one
 * winding, then gets side walls, optional bevels and two caps; with a bevel, the caps use an inset
 * copy of the outline. Triangle orientation is left to MeshBuilder, which goes by the vertex
 * normals. The prisms send a regular polygon down the same path and then turn the result upright.
 */
#include "engine/mesh/MeshBuilder.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/Triangulate.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;
constexpr float kMaxMiter = 4.0f;

// Drops repeated points, including a closing copy of the first one, so that no edge has zero
// length when the caller normalizes it.
std::vector<glm::vec2> CleanOutline(const std::vector<glm::vec2>& outline) {
    std::vector<glm::vec2> points;
    for (const glm::vec2& p : outline) {
        if (points.empty() || glm::distance(points.back(), p) > kTiny) {
            points.push_back(p);
        }
    }
    while (points.size() > 1 && glm::distance(points.front(), points.back()) <= kTiny) {
        points.pop_back();
    }
    // Collinear points add nothing and would stall the ear clipper.
    for (std::size_t i = 0; points.size() >= 3 && i < points.size();) {
        const glm::vec2& a = points[(i + points.size() - 1) % points.size()];
        const glm::vec2& b = points[i];
        const glm::vec2& c = points[(i + 1) % points.size()];
        const glm::vec2 ab = b - a;
        const glm::vec2 bc = c - b;
        // Scaling by the edge lengths makes this a test on the sine of the turn, whatever the
        // outline's size. The positive dot product keeps points where the outline doubles back on
        // itself.
        if (std::abs(ab.x * bc.y - ab.y * bc.x) <= kTiny * glm::length(ab) * glm::length(bc) &&
            glm::dot(ab, bc) > 0.0f) {
            // The index stays put, because the next point has moved into this slot and has a new
            // neighbour before it.
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return points;
}

glm::vec3 At(const glm::vec2& p, float z) {
    return {p.x, p.y, z};
}

MeshData ExtrudeAlongY(const std::vector<glm::vec2>& outline, float height) {
    MeshData mesh = MakeExtrudedOutline(outline, {.depth = height});
    // Outline plane XY becomes XZ, extrusion axis Z becomes Y; a proper rotation, so winding survives.
    for (auto* list : {&mesh.positions, &mesh.normals}) {
        for (glm::vec3& v : *list) {
            v = {v.x, v.z, -v.y};
        }
    }
    // Build took the bounds before the axes were turned.
    mesh.RecomputeBounds();
    return mesh;
}

std::vector<glm::vec2> RegularPolygon(int sides, float radius) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < sides; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

} // namespace

MeshData MakeExtrudedOutline(const std::vector<glm::vec2>& outline, const ExtrusionOptions& options) {
    std::vector<glm::vec2> points = CleanOutline(outline);
    if (points.size() < 3 || std::abs(SignedArea2(points)) < kTiny) {
        return {};
    }
    if (SignedArea2(points) < 0.0f) {
        std::reverse(points.begin(), points.end());
    }
    const std::size_t n = points.size();
    const auto next = [n](std::size_t i) { return (i + 1) % n; };
    const auto prev = [n](std::size_t i) { return (i + n - 1) % n; };

    std::vector<glm::vec2> edgeNormal(n);
    float perimeter = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 d = glm::normalize(points[next(i)] - points[i]);
        // Points outward only on a counter-clockwise outline, hence the reversal above: a bottom
        // edge running (1, 0) gets (0, -1).
        edgeNormal[i] = {d.y, -d.x};
        perimeter += glm::distance(points[i], points[next(i)]);
    }
    const float creaseCos = std::cos(glm::radians(options.creaseAngleDegrees));
    std::vector<bool> smooth(n);
    std::vector<glm::vec2> inset(n);
    // At half the depth the two bevels meet: sideZ is then 0 and the flat wall's triangles are
    // dropped as degenerate.
    const float bevel = std::clamp(options.bevel, 0.0f, options.depth * 0.5f);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = edgeNormal[prev(i)];
        const glm::vec2 b = edgeNormal[i];
        smooth[i] = glm::dot(a, b) >= creaseCos;
        // Subtracting this vector from a corner moves both its edges inward by one unit: normals
        // (0, -1) and (1, 0) give (1, -1), of length 1.41. The length grows without limit as a
        // corner sharpens, so it is capped.
        glm::vec2 miter = (a + b) / std::max(1.0f + glm::dot(a, b), kTiny);
        if (glm::length(miter) > kMaxMiter) {
            miter = glm::normalize(miter) * kMaxMiter;
        }
        inset[i] = points[i] - miter * bevel;
    }

    const float faceZ = options.depth * 0.5f;
    const float sideZ = faceZ - bevel;
    MeshBuilder builder;
    float along = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = next(i);
        // Each edge has its own vertices, so a corner turning by more than the crease angle keeps
        // two separate normals, while a gentler one shares the average.
        const glm::vec2 ni = smooth[i] ? glm::normalize(edgeNormal[prev(i)] + edgeNormal[i]) : edgeNormal[i];
        const glm::vec2 nj = smooth[j] ? glm::normalize(edgeNormal[i] + edgeNormal[j]) : edgeNormal[i];
        const float u0 = along / perimeter;
        along += glm::distance(points[i], points[j]);
        const float u1 = along / perimeter;
        const auto v = [&](float z) { return (z + faceZ) / options.depth; };
        const auto ring = [&](const glm::vec2& pi, const glm::vec2& pj, float z, float nz) {
            return std::pair{builder.AddVertex(At(pi, z), {ni.x, ni.y, nz}, {u0, v(z)}),
                             builder.AddVertex(At(pj, z), {nj.x, nj.y, nz}, {u1, v(z)})};
        };
        const auto [a0, a1] = ring(points[i], points[j], -sideZ, 0.0f);
        const auto [b0, b1] = ring(points[i], points[j], sideZ, 0.0f);
        builder.AddQuad(a0, a1, b1, b0);
        if (bevel > 0.0f) {
            for (float side : {-1.0f, 1.0f}) {
                // AddVertex normalizes, so a unit outline normal with side as its z becomes a
                // 45-degree slope, matching a bevel as deep as it is wide.
                const auto [c0, c1] = ring(points[i], points[j], side * sideZ, side);
                const auto [d0, d1] = ring(inset[i], inset[j], side * faceZ, side);
                builder.AddQuad(c0, c1, d1, d0);
            }
        }
    }

    const std::vector<glm::vec2>& cap = bevel > 0.0f ? inset : points;
    glm::vec2 lo = cap.front();
    glm::vec2 hi = cap.front();
    for (const glm::vec2& p : cap) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // One triangulation serves both caps; AddTriangle flips the triangles on the cap whose normal
    // opposes them.
    const auto triangles = TriangulatePolygon(cap);
    for (float side : {-1.0f, 1.0f}) {
        std::vector<std::uint32_t> ids;
        for (const glm::vec2& p : cap) {
            ids.push_back(
                builder.AddVertex(At(p, side * faceZ), {0, 0, side}, (p - lo) / glm::max(hi - lo, kTiny)));
        }
        for (const auto& t : triangles) {
            builder.AddTriangle(ids[static_cast<std::size_t>(t[0])], ids[static_cast<std::size_t>(t[1])],
                                ids[static_cast<std::size_t>(t[2])]);
        }
    }
    return std::move(builder).Build();
}

// The corners lie at radius from the Y axis, so the flats are nearer: radius 1 puts them at about
// 0.87. The height is centred on y = 0.
MeshData MakeHexagonalPrism(float radius, float height) {
    return ExtrudeAlongY(RegularPolygon(6, radius), height);
}

MeshData MakeOctagonalPrism(float radius, float height) {
    return ExtrudeAlongY(RegularPolygon(8, radius), height);
}

} // namespace engine
