/*
 * Builds small navigation meshes from boxes and hand-made triangles and checks what path and
 * position queries then answer. Source meshes go through Build, and the same NavMesh object then
 * answers FindPath and SamplePosition, filtered by a bit mask of areas. The expected numbers
 * follow from the level's geometry, with the walkable border half a metre inside a floor's outer
 * edge. Tests with a case table name the failing row in the message.
 */
#include "engine/nav/NavMesh.h"

#include "NavTestLevel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace engine {
namespace {

using navtest::Block;
using navtest::Slab;

// A 20 x 20 m floor with a wall across its middle that leaves gaps at both ends.
std::vector<NavSourceMesh> FloorWithWall() {
    // The wall ends at x = -6 and 6 while the floor reaches 10, so each gap is 4 m wide before the
    // agent radius is taken off.
    return {Slab(-10, -10, 10, 10, 0, 0), Block(-6, -0.5f, 6, 0.5f)};
}

// Area `outer` around a 4 x 6 m patch of area `patch` that lies across the straight line from
// (-6, 0) to (6, 0).
std::vector<NavSourceMesh> FloorWithPatch(int outer = 0, int patch = 3) {
    // The four outer slabs stop exactly at the patch's edges instead of running beneath it. An
    // overlap at the same height would leave it open which area the middle belongs to.
    return {Slab(-10, -10, -2, 10, 0, outer), Slab(2, -10, 10, 10, 0, outer), Slab(-2, -10, 2, -3, 0, outer),
            Slab(-2, 3, 2, 10, 0, outer), Slab(-2, -3, 2, 3, 0, patch)};
}

TEST(NavMesh, PathGoesAroundAnObstacle) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(FloorWithWall()));
    const NavPath path = mesh.FindPath({0, 0, -5}, {0, 0, 5});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    // Start, two corners at one end of the wall, and the goal make four.
    ASSERT_GE(path.corners.size(), 4u);
    EXPECT_NEAR(path.corners.front().z, -5.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().z, 5.0f, 1e-3f);
    // Around an end of the wall (x beyond 6 plus the agent radius), much longer than the 10 m straight line.
    float widest = 0.0f;
    for (const glm::vec3& c : path.corners)
        widest = std::max(widest, std::abs(c.x));
    // The wall's end at 6 plus a radius of 0.5 gives 6.5; the last 0.1 is room for the rounding of
    // the mesh border.
    EXPECT_GE(widest, 6.4f);
    // A path that passes the wall at x = 6.5 is at least as long as the two straight legs through
    // (6.5, 0), about 16.4 m, so the bound is about 15.9.
    EXPECT_GT(path.Length(), 2.0f * std::hypot(6.5f, 5.0f) - 0.5f);
}

TEST(NavMesh, AreaMaskDecidesBetweenShortcutAndDetour) {
    const glm::vec3 from(-6, 0, 0), to(6, 0, 0);
    // Folding areas modulo 16 would fail here: 16 would become 0, which the second row's unrelated
    // bits allow, and 17 would become 1, the outer area of the third row.
    struct Case {
        int outer, patch;
        uint32_t unrelatedBits; // bits of areas this mesh lacks: they must change nothing
    };
    // Areas above 15 share Detour's 16 flag bits with areas the mesh does not use.
    const Case cases[] = {{0, 3, 1u << 17}, {9, 16, NavAreaBit(0) | NavAreaBit(1)}, {1, 17, NavAreaBit(0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "areas " << c.outer << " and " << c.patch);
        NavMesh mesh;
        ASSERT_TRUE(mesh.Build(FloorWithPatch(c.outer, c.patch)));

        // With both areas allowed the patch is no obstacle, so the path is the straight 12 m.
        const NavPath through = mesh.FindPath(from, to, NavAreaBit(c.outer) | NavAreaBit(c.patch));
        ASSERT_EQ(through.status, NavPathStatus::Complete);
        EXPECT_NEAR(through.Length(), 12.0f, 0.05f);

        const NavPath around = mesh.FindPath(from, to, NavAreaBit(c.outer) | c.unrelatedBits);
        ASSERT_EQ(around.status, NavPathStatus::Complete);
        // The shortest way round is 5 m to a patch corner (4 across, 3 along), 4 m beside the
        // patch and 5 m on to the goal: 14 m, less 0.1 tolerance.
        EXPECT_GT(around.Length(), 2.0f * std::hypot(4.0f, 3.0f) + 4.0f - 0.1f);
        for (size_t i = 1; i < around.corners.size(); ++i) {
            // Corners of a detour lie on the patch's border, so they cannot show a crossing; the
            // middle of a segment can. The strict comparison lets a segment run along the edge,
            // where the middle is at z = 3.
            const glm::vec3 mid = (around.corners[i - 1] + around.corners[i]) * 0.5f;
            EXPECT_FALSE(std::abs(mid.x) < 2.0f && std::abs(mid.z) < 3.0f)
                << "segment " << i << " crosses the patch";
        }

        // Both ends stand on the outer area, which this mask shuts out. The query still answers
        // with a partial path, not an invalid one.
        EXPECT_EQ(mesh.FindPath(from, to, NavAreaBit(c.patch)).status, NavPathStatus::Partial);
        // The centre is 2 m from the nearest outer floor, so a reach of 0.1 m can find nothing but
        // the patch.
        EXPECT_TRUE(mesh.SamplePosition({0, 0, 0}, 0.1f, NavAreaBit(c.patch)));
        EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 0.1f, NavAreaBit(c.outer) | c.unrelatedBits));
    }
}

TEST(NavMesh, AreaCostSteersPathsAwayFromExpensiveAreas) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(FloorWithPatch()));
    // Set after Build and without a rebuild, so costs act on queries. The 4 m across the patch now
    // weigh 200, far more than a detour of about 14 m; Length() still counts metres.
    mesh.SetAreaCost(3, 50.0f);
    EXPECT_GT(mesh.FindPath({-6, 0, 0}, {6, 0, 0}).Length(), 14.0f);
}

TEST(NavMesh, SamplePositionRefusesPointsBeyondItsDistance) {
    NavMesh mesh;
    // Two floors 10 m apart with different areas, so that a mask can rule out the nearer one.
    ASSERT_TRUE(mesh.Build({Slab(-10, -10, 10, 10, 0, 0), Slab(20, -10, 30, 10, 0, 5)}));
    struct Case {
        glm::vec3 point;
        float maxDistance;
        uint32_t mask;
        bool found;
        glm::vec3 expected;
    };
    // The first pair of rows brackets the 3 m drop to the floor, the pair at x = 12 the 2.5 m to
    // the border at 9.5. From x = 19 the area-5 border is 1.5 m away and the area-0 border 9.5 m.
    // A negative or NaN distance finds nothing, even for a point on the floor.
    const Case cases[] = {
        {{1, 3, 2}, 2.5f, kNavAllAreas, false, {}},
        {{1, 3, 2}, 3.5f, kNavAllAreas, true, {1, 0, 2}},
        {{1, 0, 2}, 0.05f, kNavAllAreas, true, {1, 0, 2}},
        // The eroded edge of the floor lies at x = 9.5.
        {{12, 0, 0}, 2.0f, kNavAllAreas, false, {}},
        {{12, 0, 0}, 3.0f, kNavAllAreas, true, {9.5f, 0, 0}},
        // The nearest area-0 point is far; the area-5 floor is close.
        {{19, 0, 0}, 2.0f, NavAreaBit(0), false, {}},
        {{19, 0, 0}, 2.0f, NavAreaBit(5), true, {20.5f, 0, 0}},
        {{1, 0, 2}, -1.0f, kNavAllAreas, false, {}},
        {{1, 0, 2}, std::numeric_limits<float>::quiet_NaN(), kNavAllAreas, false, {}},
    };
    for (const Case& c : cases) {
        const auto hit = mesh.SamplePosition(c.point, c.maxDistance, c.mask);
        ASSERT_EQ(hit.has_value(), c.found) << c.point.x << "," << c.point.y << " within " << c.maxDistance;
        if (hit) {
            // Sideways the tolerance is wider than in height, since a hit on the border is no more
            // exact than the cells the mesh was built from.
            EXPECT_NEAR(hit->x, c.expected.x, 0.15f);
            EXPECT_NEAR(hit->y, c.expected.y, 0.03f);
            EXPECT_NEAR(hit->z, c.expected.z, 0.15f);
        }
    }
}

TEST(NavMesh, FloorsCountWhicheverWayTheyAreWound) {
    for (bool flipped : {false, true}) {
        NavSourceMesh floor;
        floor.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
        // Seen as a cross product, 0, 1, 2 gives a normal that points down and 0, 2, 1 one that
        // points up; both must count as floor.
        floor.indices =
            flipped ? std::vector<uint32_t>{0, 2, 1, 0, 3, 2} : std::vector<uint32_t>{0, 1, 2, 0, 2, 3};
        NavMesh mesh;
        ASSERT_TRUE(mesh.Build({floor})) << "flipped " << flipped;
        EXPECT_TRUE(mesh.SamplePosition({0, 0.5f, 0}, 1.0f).has_value());
    }
}

TEST(NavMesh, SteepAndUnwalkableSurfacesAreNotFloor) {
    NavSourceMesh ramp;
    ramp.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 10, 5}, {-5, 10, 5}}; // 45 degrees is the limit
    ramp.indices = {0, 1, 2, 0, 2, 3};
    NavMesh mesh;
    // The ramp rises 10 m over 10 m. Build returns false when nothing walkable is left, as here
    // and with the lone block below.
    EXPECT_FALSE(mesh.Build({ramp}, {}, NavBuildSettings{.agentMaxSlope = 40.0f}));
    EXPECT_FALSE(mesh.Build({Block(-5, -5, 5, 5)}));
    EXPECT_TRUE(mesh.Build({ramp}, {}, NavBuildSettings{.agentMaxSlope = 50.0f}));
}

TEST(NavMesh, MalformedInputIsRefused) {
    const NavSourceMesh good = Slab(-5, -5, 5, 5, 0, 0);
    // Each bad source is a copy of the good one with a single thing changed, so a refusal can have
    // no other cause.
    NavSourceMesh badIndex = good;
    // One past the last valid index, the smallest value that is out of range.
    badIndex.indices.back() = static_cast<uint32_t>(good.vertices.size());
    NavSourceMesh partialTriangle = good;
    partialTriangle.indices.pop_back();
    NavSourceMesh nanVertex = good;
    nanVertex.vertices[0].x = std::numeric_limits<float>::quiet_NaN();
    NavSourceMesh badArea = good;
    badArea.area = kNavAreaCount;
    NavSourceMesh farVertex = good;
    farVertex.vertices[0] = {1e6f, 0, 1e6f};
    NavOffMeshLink badLink{.start = {0, 0, 0}, .end = {1, 0, 1}, .radius = 0.0f};
    std::vector<NavSourceMesh> tooManyAreas;
    // The loop runs to kNavAreasPerMesh inclusive, which makes one area more than the limit. The
    // slabs are 2 m wide and start 3 m apart, so they never touch.
    for (int area = 0; area <= kNavAreasPerMesh; ++area)
        tooManyAreas.push_back(Slab(area * 3.0f, 0, area * 3.0f + 2, 2, 0, area + 1));

    struct Case {
        const char* name;
        std::vector<NavSourceMesh> sources;
        std::vector<NavOffMeshLink> links;
        NavBuildSettings settings;
    };
    const Case cases[] = {
        {"no sources", {}, {}, {}},
        {"index out of range", {badIndex}, {}, {}},
        {"partial triangle", {partialTriangle}, {}, {}},
        {"NaN vertex", {nanVertex}, {}, {}},
        {"area out of range", {badArea}, {}, {}},
        {"bounds too large", {farVertex}, {}, {}},
        {"link without radius", {good}, {badLink}, {}},
        {"more areas than a mesh tells apart", tooManyAreas, {}, {}},
        {"zero cell size", {good}, {}, NavBuildSettings{.cellSize = 0.0f}},
    };
    for (const Case& c : cases) {
        NavMesh mesh;
        // A good build comes first, so that the checks below prove a refused build also drops the
        // mesh that was there before.
        ASSERT_TRUE(mesh.Build({good}));
        EXPECT_FALSE(mesh.Build(c.sources, c.links, c.settings)) << c.name;
        EXPECT_TRUE(mesh.empty()) << c.name;
        EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 1.0f)) << c.name;
    }
}

TEST(NavMesh, RebuildReplacesTheOldMesh) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build({Slab(0, 0, 10, 10, 0, 0)}));
    const uint64_t first = mesh.generation();
    ASSERT_TRUE(mesh.SamplePosition({5, 0, 5}, 0.5f));

    ASSERT_TRUE(mesh.Build({Slab(20, 0, 30, 10, 2, 1)}));
    // The test relies on the number being different, not on it growing.
    EXPECT_NE(mesh.generation(), first);
    EXPECT_FALSE(mesh.SamplePosition({5, 0, 5}, 0.5f));
    const auto onNew = mesh.SamplePosition({25, 2, 5}, 0.5f, NavAreaBit(1));
    ASSERT_TRUE(onNew);
    EXPECT_NEAR(onNew->y, 2.0f, 0.03f);

    mesh.Clear();
    EXPECT_TRUE(mesh.empty());
    EXPECT_FALSE(mesh.SamplePosition({25, 2, 5}, 0.5f));
    // Without any mesh the status is Invalid; Partial is for a mesh that cannot reach the goal.
    EXPECT_EQ(mesh.FindPath({25, 2, 5}, {22, 2, 5}).status, NavPathStatus::Invalid);
}

TEST(NavMesh, LinksJoinSeparateFloorsInTheirDirection) {
    // A lower floor and a raised one 3 m up, 2 m away: only the link joins them.
    const std::vector<NavSourceMesh> floors = {Slab(-6, -5, 0, 5, 0, 0), Slab(2, -5, 8, 5, 3, 0)};
    const glm::vec3 low(-4, 0, 0), high(6, 3, 0);
    struct Case {
        bool bidirectional;
        int area;
        uint32_t mask;
        // Expected status from the low floor to the high one, and back.
        NavPathStatus up, down;
    };
    const Case cases[] = {
        {true, 2, kNavAllAreas, NavPathStatus::Complete, NavPathStatus::Complete},
        {false, 2, kNavAllAreas, NavPathStatus::Complete, NavPathStatus::Partial},
        {true, 2, NavAreaBit(0), NavPathStatus::Partial, NavPathStatus::Partial},
    };
    for (const Case& c : cases) {
        NavMesh mesh;
        // Each end lies 1 m inside its floor's edge, which keeps it on the mesh after the border
        // has shrunk by the agent radius. In the last row the mask allows the floors' area 0 but
        // not the link's area 2, so the link is closed both ways although it is bidirectional.
        const NavOffMeshLink ladder{.start = {-1, 0, 0},
                                    .end = {3, 3, 0},
                                    .radius = 0.5f,
                                    .bidirectional = c.bidirectional,
                                    .area = c.area};
        ASSERT_TRUE(mesh.Build(floors, {ladder}));
        EXPECT_EQ(mesh.FindPath(low, high, c.mask).status, c.up) << c.bidirectional << " mask " << c.mask;
        EXPECT_EQ(mesh.FindPath(high, low, c.mask).status, c.down) << c.bidirectional << " mask " << c.mask;
    }
}

} // namespace
} // namespace engine
