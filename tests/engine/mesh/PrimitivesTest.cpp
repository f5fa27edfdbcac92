/*
 * Builds primitive meshes and judges them by their geometry instead of by stored vertex lists.
 * Shapes() lists closed solids with their expected triangle count, size and volume, and two
 * parameterised tests run over that list: one for counts, bounds and volume, one for normals and
 * winding. The plane, which encloses no volume, and the special cases of outlines have tests of
 * their own.
 */
#include "engine/mesh/Primitives.h"

#include <functional>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>
#include <string>

namespace engine {
namespace {

using glm::pi;

// Signed volume by the divergence theorem: only a closed mesh whose triangles all face outwards
// gives the shape's real volume.
float SignedVolume(const MeshData& mesh) {
    double volume = 0.0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3& a = mesh.positions[mesh.indices[t]];
        const glm::vec3& b = mesh.positions[mesh.indices[t + 1]];
        const glm::vec3& c = mesh.positions[mesh.indices[t + 2]];
        // Each triangle forms a tetrahedron with the origin, of volume a . (b x c) / 6. Triangles
        // facing away from the origin add and those facing it subtract, so the sum does not depend
        // on where a closed mesh lies.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

using OutwardCentre = std::function<glm::vec3(const glm::vec3& triangleCentroid)>;

struct ShapeCase {
    // Used as the test name suffix, so it must be unique and alphanumeric.
    std::string name;
    std::function<MeshData()> make;
    std::size_t triangles;
    // Full extent along each axis, not half extents.
    glm::vec3 size;
    float volume;
    float volumeTolerance;   // relative; tessellation undershoots curved shapes
    OutwardCentre centreFor; // empty: the shape is not convex about its centre
};

// The centre for convex shapes built around the origin, whichever triangle is asked about.
glm::vec3 Origin(const glm::vec3&) {
    return glm::vec3(0.0f);
}

std::vector<ShapeCase> Shapes() {
    const float rt3 = std::sqrt(3.0f);
    const float rt2 = std::sqrt(2.0f);
    const float rb = 0.1f; // rounded box radius
    // The radius comes off both sides of each axis, which leaves a core of 0.8 x 0.4 x 0.2.
    const glm::vec3 core = glm::vec3(1.0f, 0.6f, 0.4f) - 2.0f * rb;
    // Core, then a slab of thickness rb on each of the six faces. The twelve quarter-round edges
    // join into one full cylinder per axis, and the eight corners into one sphere. In numbers:
    // 0.064 + 0.112 + 0.044 + 0.004, about 0.224.
    const float roundedVolume =
        core.x * core.y * core.z + 2 * rb * (core.x * core.y + core.y * core.z + core.x * core.z) +
        pi<float>() * rb * rb * (core.x + core.y + core.z) + 4.0f / 3 * pi<float>() * rb * rb * rb;
    // Triangle counts follow from the tessellation arguments. The 24 x 12 sphere has ten bands of
    // 48 triangles and two pole bands of 24, which makes 528. The torus has 32 x 12 quads, so 768.
    // A prism with n sides has 2n side triangles and n - 2 on each cap: 12 + 8 = 20 for the
    // hexagon.
    return {
        {"box",
         [] {
             return MakeBox({1, 2, 3});
         },
         12,
         {1, 2, 3},
         6.0f,
         1e-4f,
         Origin},
        {"roundedBox",
         [] {
             return MakeRoundedBox({1, 0.6f, 0.4f}, 0.1f, 3);
         },
         588,
         {1, 0.6f, 0.4f},
         roundedVolume,
         0.02f,
         Origin},
        // One bevel step: a 0.8 x 0.4 x 0.2 core, six face slabs, twelve edge wedges, eight corners.
        {"roundedBoxOneStep",
         [] {
             // Two triangles for each of 6 faces and 12 edges and one for each of 8 corners give
             // 44. The volume adds four wedges of rb * rb / 2 per axis, 0.02 x 1.4 in all, and
             // eight corners of rb^3 / 6, 0.004 / 3 in all.
             return MakeRoundedBox({1, 0.6f, 0.4f}, 0.1f, 1);
         },
         44,
         {1, 0.6f, 0.4f},
         0.064f + 0.2f * 0.56f + 0.02f * 1.4f + 0.004f / 3,
         1e-4f,
         Origin},
        {"roundedBoxZeroRadius",
         [] {
             // With no radius there are no edge or corner strips, and the count falls back to the
             // 12 triangles of a plain box.
             return MakeRoundedBox({1, 1, 1}, 0.0f);
         },
         12,
         {1, 1, 1},
         1.0f,
         1e-4f,
         Origin},
        {"sphere", [] { return MakeSphere(0.5f, 24, 12); }, 528, {1, 1, 1}, pi<float>() / 6, 0.04f, Origin},
        {"capsule",
         [] { return MakeCapsule(0.25f, 2.0f, 24, 6); },
         576,
         {0.5f, 2, 0.5f},
         pi<float>() * 0.0625f * 1.5f + 4.0f / 3 * pi<float>() * 0.015625f,
         0.04f,
         Origin},
        {"cylinder",
         [] { return MakeCylinder(0.5f, 2.0f, 24); },
         96,
         {1, 2, 1},
         pi<float>() * 0.5f,
         0.02f,
         Origin},
        {"cone",
         [] { return MakeCone(0.5f, 1.5f, 24); },
         48,
         {1, 1.5f, 1},
         pi<float>() * 0.25f * 0.5f,
         0.02f,
         Origin},
        {"torus",
         [] { return MakeTorus(1.0f, 0.25f, 32, 12); },
         768,
         {2.5f, 0.5f, 2.5f},
         2 * pi<float>() * pi<float>() * 0.0625f,
         0.07f,
         [](const glm::vec3& p) { return glm::normalize(glm::vec3(p.x, 0, p.z)); }},
        {"hexagonalPrism",
         [] { return MakeHexagonalPrism(1.0f, 0.5f); },
         20,
         {2, 0.5f, rt3},
         1.5f * rt3 * 0.5f,
         1e-4f,
         Origin},
        {"octagonalPrism",
         [] { return MakeOctagonalPrism(1.0f, 0.5f); },
         28,
         {2, 0.5f, 2},
         2 * rt2 * 0.5f,
         1e-4f,
         Origin},
        // An L shape: concave, so only the closed-volume check speaks for its orientation.
        {"extrudedL",
         [] {
             // The outline has an area of 2 + 1 = 3, and half a unit of depth makes that 1.5.
             return MakeExtrudedOutline({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {.depth = 0.5f});
         },
         20,
         {2, 2, 0.5f},
         1.5f,
         1e-4f,
         nullptr},
        {"extrudedClockwiseBevelled",
         [] {
             // The points run clockwise, yet the faces must still point outwards. The expected
             // volume is 0.4 - 2 x 0.005 = 0.39; it leaves out a small term at the bevel corners,
             // which the wider tolerance covers. The outline keeps its own x and y, so the centre
             // is (0.5, 0.5), with the depth spread to both sides of z = 0.
             return MakeExtrudedOutline({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {.depth = 0.4f, .bevel = 0.05f});
         },
         28,
         {1, 1, 0.4f},
         0.4f - 2 * (0.05f * 0.05f * 4 - 0.05f * 0.05f * 2),
         1e-3f,
         [](const glm::vec3&) { return glm::vec3(0.5f, 0.5f, 0.0f); }},
    };
}

class ShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, CountsBoundsAndVolume) {
    const ShapeCase& shape = GetParam();
    const MeshData mesh = shape.make();
    // Positions, normals and uvs are parallel arrays read through the same index.
    ASSERT_EQ(mesh.positions.size(), mesh.normals.size());
    ASSERT_EQ(mesh.positions.size(), mesh.uvs.size());
    EXPECT_EQ(mesh.TriangleCount(), shape.triangles);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh.bounds.Size()[axis], shape.size[axis], 1e-4f) << "axis " << axis;
    }
    // A mesh turned inside out gives the negative volume and fails here, even with the right count
    // and size.
    EXPECT_NEAR(SignedVolume(mesh), shape.volume, shape.volume * shape.volumeTolerance);
}

TEST_P(ShapeTest, NormalsAreUnitAgreeWithWindingAndPointOutwards) {
    const ShapeCase& shape = GetParam();
    const MeshData mesh = shape.make();
    for (const glm::vec3& n : mesh.normals) {
        ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    }
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3& a = mesh.positions[mesh.indices[t]];
        const glm::vec3& b = mesh.positions[mesh.indices[t + 1]];
        const glm::vec3& c = mesh.positions[mesh.indices[t + 2]];
        // Counter-clockwise seen from outside. A triangle without area normalises to NaN, which
        // fails the comparisons below, so such triangles are caught too.
        const glm::vec3 face = glm::normalize(glm::cross(b - a, c - a));
        for (std::size_t k = 0; k < 3; ++k) {
            // Smooth normals lean away from the flat face, so they only have to be on the same
            // side of it.
            ASSERT_GT(glm::dot(face, mesh.normals[mesh.indices[t + k]]), 0.0f) << "triangle " << t / 3;
        }
        if (shape.centreFor) {
            const glm::vec3 centroid = (a + b + c) / 3.0f;
            // The centre may depend on the triangle: the torus uses the nearest point of its ring,
            // because its inner faces point towards the origin.
            ASSERT_GT(glm::dot(face, centroid - shape.centreFor(centroid)), 0.0f) << "triangle " << t / 3;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, testing::ValuesIn(Shapes()),
                         [](const testing::TestParamInfo<ShapeCase>& param) { return param.param.name; });

TEST(Plane, FacesUpWithSubdividedCells) {
    const MeshData plane = MakePlane(4, 2, 3);
    // 3 x 3 cells of two triangles each.
    EXPECT_EQ(plane.TriangleCount(), 18u);
    EXPECT_NEAR(plane.bounds.Size().x, 4.0f, 1e-5f);
    EXPECT_NEAR(plane.bounds.Size().z, 2.0f, 1e-5f);
    for (std::size_t t = 0; t < plane.indices.size(); t += 3) {
        const glm::vec3& a = plane.positions[plane.indices[t]];
        const glm::vec3& b = plane.positions[plane.indices[t + 1]];
        const glm::vec3& c = plane.positions[plane.indices[t + 2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
    }
}

TEST(ExtrudedOutline, RejectsOutlinesWithoutArea) {
    EXPECT_EQ(MakeExtrudedOutline({}, {}).TriangleCount(), 0u);
    EXPECT_EQ(MakeExtrudedOutline({{0, 0}, {1, 1}}, {}).TriangleCount(), 0u);
    // Four points, but all on one line: having enough points is not sufficient, the outline needs
    // area.
    EXPECT_EQ(MakeExtrudedOutline({{0, 0}, {1, 1}, {2, 2}, {0, 0}}, {}).TriangleCount(), 0u);
}

TEST(ExtrudedOutline, RepeatedAndCollinearPointsDoNotChangeTheShape) {
    const MeshData clean = MakeExtrudedOutline({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {.depth = 1});
    // Seven points that come down to the same four corners: (0.5, 0) lies on an edge, (1, 0) comes
    // twice, and the last point repeats the first.
    const MeshData noisy =
        MakeExtrudedOutline({{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, {.depth = 1});
    EXPECT_EQ(noisy.TriangleCount(), clean.TriangleCount());
    EXPECT_NEAR(SignedVolume(noisy), 1.0f, 1e-5f);
}

TEST(ExtrudedOutline, RoundOutlinesGetSmoothSidesAndCornersStaySharp) {
    std::vector<glm::vec2> circle;
    // Neighbouring edges of 32 turn by only 11.25 degrees, which is shaded smoothly, against 90
    // degrees at a square's corner.
    for (int i = 0; i < 32; ++i) {
        const float a = 2 * pi<float>() * static_cast<float>(i) / 32;
        circle.push_back({std::cos(a), std::sin(a)});
    }
    const MeshData round = MakeExtrudedOutline(circle, {.depth = 1});
    const MeshData square = MakeExtrudedOutline({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {.depth = 1});
    // A side vertex of a smooth outline points radially; a square's corner keeps its face's normal.
    EXPECT_NEAR(glm::dot(round.normals[0], glm::normalize(round.positions[0] * glm::vec3(1, 1, 0))), 1.0f,
                1e-4f);
    // The first edge runs along +X and faces -Y. Blended with its neighbour, this corner's normal
    // would have y near -0.71.
    EXPECT_NEAR(square.normals[0].y, -1.0f, 1e-5f);
}

} // namespace
} // namespace engine
