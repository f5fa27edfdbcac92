/*
 * Builds procedural shapes, each in a local MeshBuilder whose result is returned. The box shapes
 * loop over kCubeFaces, so one piece of code lays out six sides through AxisPoint. The round
 * shapes describe a profile of radius, height and normal and leave the sweep to AddLathe. They and
 * the plane raise their counts to a working minimum first; the rounded box switches to a simpler
 * mesh instead.
 */
#include "engine/mesh/Primitives.h"

#include "engine/mesh/Lathe.h"
#include "engine/mesh/MeshBuilder.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

constexpr float kTiny = 1e-6f;

// One side of a box: axis is the coordinate held fixed (0 x, 1 y, 2 z), sign picks one of the two
// opposite sides, and uAxis and vAxis span it.
struct CubeFace {
    int axis;
    float sign;
    int uAxis;
    int vAxis;
};
constexpr CubeFace kCubeFaces[6] = {{0, 1, 2, 1},  {0, -1, 2, 1}, {1, 1, 0, 2},
                                    {1, -1, 0, 2}, {2, 1, 0, 1},  {2, -1, 0, 1}};

// Turns face coordinates into x, y, z. For the first table entry, w lands in x, u in z and v in y.
// Passing (sign, 0, 0) gives the face's unit normal.
glm::vec3 AxisPoint(const CubeFace& face, float w, float u, float v) {
    glm::vec3 p{0.0f};
    p[face.axis] = w;
    p[face.uAxis] = u;
    p[face.vAxis] = v;
    return p;
}

// Offsets of the grid lines across one rounded-box face: a flat middle and tan-spaced lines over each
// rounded rim, so that the rim's vertices come out evenly spaced in angle.
std::vector<float> RoundedFaceLines(float inner, float radius, int segments) {
    // With inner 1, radius 0.5 and segments 2 the lines are -1.5, -1.207, -1, 1, 1.207 and 1.5.
    // segments must be above 0; the caller handles counts up to 1 elsewhere.
    std::vector<float> lines;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(segments - i) / static_cast<float>(segments);
        lines.push_back(-inner - radius * std::tan(glm::quarter_pi<float>() * t));
    }
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        lines.push_back(inner + radius * std::tan(glm::quarter_pi<float>() * t));
    }
    return lines;
}

} // namespace

MeshData MakeBox(const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    MeshBuilder builder;
    for (const CubeFace& face : kCubeFaces) {
        const float w = face.sign * h[face.axis];
        const float u = h[face.uAxis];
        const float v = h[face.vAxis];
        const glm::vec3 corners[4] = {AxisPoint(face, w, -u, -v), AxisPoint(face, w, u, -v),
                                      AxisPoint(face, w, u, v), AxisPoint(face, w, -u, v)};
        builder.AddFlatQuad(corners, AxisPoint(face, face.sign, 0, 0));
    }
    return std::move(builder).Build();
}

namespace {

// A box cut back along its edges and corners by one flat step, each face's four corners shared
// with the bevels around it: the bevels shade smoothly from one face to the next, a quarter of the
// vertices of a rounded box and the look of one at a distance.
MeshData MakeBevelledBox(const glm::vec3& h, float radius) {
    // Face corners keep the full half extent along their own axis but stop radius short along the
    // other two. The bevels fill the gaps this leaves.
    const glm::vec3 inner = h - radius;
    MeshBuilder builder;
    std::uint32_t ids[6][2][2];
    std::vector<glm::vec3> positions(24); // by vertex id, to orient the triangles
    for (int f = 0; f < 6; ++f) {
        const CubeFace& face = kCubeFaces[f];
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const float su = i ? 1.0f : -1.0f, sv = j ? 1.0f : -1.0f;
                const glm::vec3 p =
                    AxisPoint(face, face.sign * h[face.axis], su * inner[face.uAxis], sv * inner[face.vAxis]);
                ids[f][i][j] = builder.AddVertex(p, AxisPoint(face, face.sign, 0, 0),
                                                 {static_cast<float>(i), static_cast<float>(j)});
                positions[ids[f][i][j]] = p;
            }
    }
    // The vertex of the face on (axis, sign) nearest the box corner with these signs.
    const auto at = [&](int axis, float sign, const glm::vec3& signs) {
        for (int f = 0; f < 6; ++f) {
            const CubeFace& face = kCubeFaces[f];
            // Both signs are exactly -1 or 1, so comparing floats for equality works here.
            if (face.axis == axis && face.sign == sign)
                return ids[f][signs[face.uAxis] > 0][signs[face.vAxis] > 0];
        }
        return ids[0][0][0];
    };
    // The shape is convex about the origin: a triangle faces out when it faces away from it.
    const auto outward = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // pa + pb + pc is three times the centroid; only the sign of the dot product counts, so no
        // division is needed. Callers may pass corners in either winding.
        const glm::vec3 pa = positions[a], pb = positions[b], pc = positions[c];
        if (glm::dot(glm::cross(pb - pa, pc - pa), pa + pb + pc) >= 0)
            builder.AddTriangle(a, b, c);
        else
            builder.AddTriangle(a, c, b);
    };
    // Splits along the a-c diagonal, so the corners must come in order around the quad.
    const auto quad = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        outward(a, b, c);
        outward(a, c, d);
    };
    for (int f = 0; f < 6; ++f)
        quad(ids[f][0][0], ids[f][1][0], ids[f][1][1], ids[f][0][1]);
    // Twelve edge bevels: three axis pairs times four sign pairs. 3 - a - b is the axis the edge
    // runs along, for example 1 (y) for a = 0 and b = 2; low and high mark its two ends.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            for (float sa : {-1.0f, 1.0f})
                for (float sb : {-1.0f, 1.0f}) {
                    glm::vec3 low{0.0f}, high{0.0f};
                    low[a] = high[a] = sa;
                    low[b] = high[b] = sb;
                    low[3 - a - b] = -1;
                    high[3 - a - b] = 1;
                    // Along the edge on one face and back on the other, which keeps the corners in
                    // ring order.
                    quad(at(a, sa, low), at(a, sa, high), at(b, sb, high), at(b, sb, low));
                }
    // Eight corner triangles, each joining the nearest vertices of the three faces that meet
    // there.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                const glm::vec3 corner{sx, sy, sz};
                outward(at(0, sx, corner), at(1, sy, corner), at(2, sz, corner));
            }
    return std::move(builder).Build();
}

} // namespace

MeshData MakeRoundedBox(const glm::vec3& size, float radius, int cornerSegments) {
    const glm::vec3 h = size * 0.5f;
    // A larger radius would make inner negative and turn the clamp range below inside out.
    radius = std::min(radius, std::min(h.x, std::min(h.y, h.z)));
    // Also catches zero and negative radii. At zero, q would equal its core and leave no direction
    // to normalize.
    if (radius < kTiny) {
        return MakeBox(size);
    }
    if (cornerSegments <= 1) {
        return MakeBevelledBox(h, radius);
    }
    const glm::vec3 inner = h - radius;
    MeshBuilder builder;
    for (const CubeFace& face : kCubeFaces) {
        const std::vector<float> uLines = RoundedFaceLines(inner[face.uAxis], radius, cornerSegments);
        const std::vector<float> vLines = RoundedFaceLines(inner[face.vAxis], radius, cornerSegments);
        const int n = static_cast<int>(uLines.size());
        std::vector<std::uint32_t> ids;
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                const glm::vec3 q =
                    AxisPoint(face, face.sign * h[face.axis], uLines[static_cast<std::size_t>(i)],
                              vLines[static_cast<std::size_t>(j)]);
                // core is the nearest point of the inner box, and the vertex lies radius away from
                // it. In the flat middle that leaves the vertex on the face. On a rim line radius
                // * tan(22.5 degrees) past inner, the normal tilts by 22.5 degrees. Where u and v
                // both pass inner, the same step rounds the corner.
                const glm::vec3 core = glm::clamp(q, -inner, inner);
                const glm::vec3 normal = glm::normalize(q - core);
                const glm::vec2 uv{static_cast<float>(i) / static_cast<float>(n - 1),
                                   static_cast<float>(j) / static_cast<float>(n - 1)};
                ids.push_back(builder.AddVertex(core + normal * radius, normal, uv));
            }
        }
        const auto at = [&](int i, int j) { return ids[static_cast<std::size_t>(j * n + i)]; };
        for (int j = 0; j + 1 < n; ++j) {
            for (int i = 0; i + 1 < n; ++i) {
                builder.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
            }
        }
    }
    return std::move(builder).Build();
}

MeshData MakeSphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> arc;
    for (int r = 0; r <= rings; ++r) {
        // From the +Y pole at 0 to the -Y pole at pi; the minimum of 2 rings gives pole, equator,
        // pole.
        const float theta = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        const glm::vec2 n{std::sin(theta), std::cos(theta)};
        arc.push_back({radius * n.x, radius * n.y, n});
    }
    MeshBuilder builder;
    AddLathe(builder, arc, segments);
    return std::move(builder).Build();
}

MeshData MakeCapsule(float radius, float height, int segments, int ringsPerCap) {
    segments = std::max(segments, 3);
    ringsPerCap = std::max(ringsPerCap, 1);
    // Half the straight wall: height 2 and radius 0.5 give 0.5. A height below the diameter gives
    // 0, which leaves a sphere.
    const float halfStraight = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    for (int cap = 0; cap < 2; ++cap) {
        const float centre = cap == 0 ? halfStraight : -halfStraight;
        for (int r = 0; r <= ringsPerCap; ++r) {
            // The first cap covers 0 to 90 degrees, the second 90 to 180. Both include the
            // equator, one at each end of the straight part, and the span between those two points
            // is the wall.
            const float theta = glm::half_pi<float>() *
                                (static_cast<float>(cap * ringsPerCap + r) / static_cast<float>(ringsPerCap));
            const glm::vec2 n{std::sin(theta), std::cos(theta)};
            profile.push_back({radius * n.x, centre + radius * n.y, n});
        }
    }
    MeshBuilder builder;
    AddLathe(builder, profile, segments);
    return std::move(builder).Build();
}

MeshData MakeCylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    MeshBuilder builder;
    // Three separate profiles, since each rim needs two normals, one for the cap and one for the
    // side.
    AddLathe(builder, {{0, h, {0, 1}}, {radius, h, {0, 1}}}, segments);
    AddLathe(builder, {{radius, h, {1, 0}}, {radius, -h, {1, 0}}}, segments);
    AddLathe(builder, {{radius, -h, {0, -1}}, {0, -h, {0, -1}}}, segments);
    return std::move(builder).Build();
}

MeshData MakeCone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // Perpendicular to the side, which goes out by radius while dropping by height. Radius 3 and
    // height 4 give (0.8, 0.6).
    const glm::vec2 slant = glm::normalize(glm::vec2(height, radius));
    MeshBuilder builder;
    AddLathe(builder, {{0, h, slant}, {radius, -h, slant}}, segments);
    AddLathe(builder, {{radius, -h, {0, -1}}, {0, -h, {0, -1}}}, segments);
    return std::move(builder).Build();
}

MeshData MakeTorus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    majorSegments = std::max(majorSegments, 3);
    minorSegments = std::max(minorSegments, 3);
    std::vector<ProfilePoint> ring;
    // The first point is repeated after a full turn to close the ring.
    for (int i = 0; i <= minorSegments; ++i) {
        const float t = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(minorSegments);
        const glm::vec2 n{std::cos(t), std::sin(t)};
        ring.push_back({majorRadius + minorRadius * n.x, minorRadius * n.y, n});
    }
    MeshBuilder builder;
    AddLathe(builder, ring, majorSegments);
    return std::move(builder).Build();
}

MeshData MakePlane(float width, float depth, int subdivisions) {
    subdivisions = std::max(subdivisions, 1);
    MeshBuilder builder;
    std::vector<std::uint32_t> ids;
    for (int j = 0; j <= subdivisions; ++j) {
        for (int i = 0; i <= subdivisions; ++i) {
            // uv runs from 0 to 1 and is shifted by half to centre the plane: width 4 with 2
            // subdivisions puts x at -2, 0 and 2.
            const glm::vec2 uv{static_cast<float>(i) / static_cast<float>(subdivisions),
                               static_cast<float>(j) / static_cast<float>(subdivisions)};
            ids.push_back(
                builder.AddVertex({(uv.x - 0.5f) * width, 0, (uv.y - 0.5f) * depth}, {0, 1, 0}, uv));
        }
    }
    const int n = subdivisions + 1;
    const auto at = [&](int i, int j) { return ids[static_cast<std::size_t>(j * n + i)]; };
    for (int j = 0; j < subdivisions; ++j) {
        for (int i = 0; i < subdivisions; ++i) {
            builder.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
        }
    }
    return std::move(builder).Build();
}

} // namespace engine
