/*
 * Tests the collision world directly, with bodies made from a shape and a pose and no game objects
 * involved. Each test builds a fresh world, which creates and destroys the bodies while the test
 * holds plain pointers to them. Rays then check distance, point and normal against values worked
 * out by hand, either over the whole world or against one chosen body. Other tests change pose,
 * shape, layer or enabled state between queries and expect the next ray to see the change.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/physics/CollisionMesh.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <numbers>

namespace engine {
namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// glm's quaternion constructor takes w first, so (1, 0, 0, 0) is the identity rotation.
Pose At(const glm::vec3& position, const glm::quat& rotation = glm::quat(1, 0, 0, 0),
        const glm::vec3& scale = glm::vec3(1)) {
    return Pose{position, rotation, scale};
}

// A positive angle turns +x towards -z and +z towards +x, which the rotated box test relies on.
glm::quat AboutY(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

const Ray kForwardFromOrigin{{0, 0, 0}, {0, 0, 1}};

TEST(CollisionWorldTest, RayHitsTheNearerOfTwoBoxesAndListsBothInOrder) {
    CollisionWorld world;
    // The farther box is created first, so the order in RaycastAll must come from distance and not
    // from creation. A default BoxShape is a unit cube around the body's position, hence hits at
    // 4.5 and 9.5.
    CollisionBody* far = world.CreateBody(BoxShape{}, At({0, 0, 10}));
    CollisionBody* near = world.CreateBody(BoxShape{}, At({0, 0, 5}));

    const auto hit = world.Raycast(kForwardFromOrigin);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, near);
    EXPECT_NEAR(hit->distance, 4.5f, kTolerance);
    ExpectNear(hit->point, {0, 0, 4.5f});
    ExpectNear(hit->normal, {0, 0, -1});

    const auto all = world.RaycastAll(kForwardFromOrigin);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].body, near);
    EXPECT_EQ(all[1].body, far);
    EXPECT_NEAR(all[1].distance, 9.5f, kTolerance);
}

TEST(CollisionWorldTest, LayerMaskChoosesWhichLayersCount) {
    CollisionWorld world;
    CollisionBody* near = world.CreateBody(BoxShape{}, At({0, 0, 5}));
    near->SetLayer(3);
    CollisionBody* far = world.CreateBody(BoxShape{}, At({0, 0, 10}));
    far->SetLayer(31);

    struct Case {
        std::uint32_t mask;
        CollisionBody* expected;
    };
    // Bit n of the mask admits layer n. Leaving out bit 3 lets the ray pass the near box and reach
    // the far one, and bit 0 alone matches neither body. Layer 31 needs the unsigned 1u, since the
    // shift reaches the top bit.
    for (const Case& c : {Case{kAllLayers, near}, Case{1u << 3, near}, Case{1u << 31, far},
                          Case{~(1u << 3), far}, Case{1u << 0, nullptr}}) {
        const auto hit = world.Raycast(kForwardFromOrigin, kUnlimitedDistance, c.mask);
        EXPECT_EQ(hit ? hit->body : nullptr, c.expected) << "mask " << std::hex << c.mask;
    }
    // A layer above the range is clamped to 31. Kept as 40, it would have no bit in a 32-bit mask.
    near->SetLayer(40);
    EXPECT_EQ(near->layer(), 31);
}

TEST(CollisionWorldTest, DisabledBodyIsNeverHitUntilEnabledAgain) {
    CollisionWorld world;
    CollisionBody* near = world.CreateBody(BoxShape{}, At({0, 0, 5}));
    CollisionBody* far = world.CreateBody(BoxShape{}, At({0, 0, 10}));

    near->SetEnabled(false);
    EXPECT_EQ(world.Raycast(kForwardFromOrigin)->body, far);
    EXPECT_EQ(world.RaycastAll(kForwardFromOrigin).size(), 1u);
    // Naming the body explicitly does not get round the disabled state.
    EXPECT_FALSE(world.Raycast(*near, kForwardFromOrigin));

    // Moved while disabled: once enabled it is hit where it is now.
    near->SetPose(At({0, 0, 7}));
    near->SetEnabled(true);
    const auto hit = world.Raycast(kForwardFromOrigin);
    EXPECT_EQ(hit->body, near);
    EXPECT_NEAR(hit->distance, 6.5f, kTolerance);
    EXPECT_TRUE(world.Raycast(*near, kForwardFromOrigin));
}

TEST(CollisionWorldTest, MaxDistanceIsRespected) {
    CollisionWorld world;
    CollisionBody* box = world.CreateBody(BoxShape{}, At({0, 0, 5}));
    // The box face is 4.5 away, so 4.4 and 4.6 lie just either side of it. The ray over the world
    // and the ray at a single body must agree on the limit.
    EXPECT_FALSE(world.Raycast(kForwardFromOrigin, 4.4f));
    EXPECT_TRUE(world.Raycast(kForwardFromOrigin, 4.6f));
    EXPECT_FALSE(world.Raycast(*box, kForwardFromOrigin, 4.4f));
    EXPECT_TRUE(world.Raycast(*box, kForwardFromOrigin, 4.6f));
    EXPECT_TRUE(world.Raycast(*box, kForwardFromOrigin, kUnlimitedDistance));
}

TEST(CollisionWorldTest, RotatedScaledAndOffsetBoxIsHitOnItsSurface) {
    CollisionWorld world;
    // 2 x 1 x 1 box, scaled by 2 in x and 3 in z, turned 90 degrees about y: in the world it
    // is 3 deep in x and 4 long in z, around (10, 0, 20).
    CollisionBody* box =
        world.CreateBody(BoxShape{{2, 1, 1}, {0, 0, 0}}, At({10, 0, 20}, AboutY(90), {2, 1, 3}));
    // The local x size is 2 x 2 = 4 and lies along world z, so the front is at 20 - 2 = 18.
    const auto fromFront = world.Raycast(Ray{{10, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(fromFront);
    ExpectNear(fromFront->point, {10, 0, 18});
    ExpectNear(fromFront->normal, {0, 0, -1});
    // The local z size is 1 x 3 = 3 and lies along world x, so the side is at 10 - 1.5 = 8.5. The
    // box ends at z = 22, which is why 21.9 hits and 22.1 does not.
    const auto fromSide = world.Raycast(Ray{{0, 0.4f, 21.9f}, {1, 0, 0}});
    ASSERT_TRUE(fromSide);
    ExpectNear(fromSide->point, {8.5f, 0.4f, 21.9f});
    ExpectNear(fromSide->normal, {-1, 0, 0});
    EXPECT_FALSE(world.Raycast(Ray{{0, 0, 22.1f}, {1, 0, 0}}));

    // The centre is in the box's own frame and scales with it: local +x is world -z.
    box->SetShape(BoxShape{{2, 1, 1}, {1, 0, 0}});
    ExpectNear(world.Raycast(Ray{{10, 0, 0}, {0, 0, 1}})->point, {10, 0, 16});
}

TEST(CollisionWorldTest, FlatBoxIsStillHit) {
    CollisionWorld world;
    // The box has no height at all. If the shape is given some thickness to make it hittable, its
    // top must still lie within the tolerance of 0.001 around y = 0.
    world.CreateBody(BoxShape{{10, 0, 10}, {0, 0, 0}}, At({0, 0, 0}));
    const auto hit = world.Raycast(Ray{{1, 5, 2}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, {1, 0, 2});
    ExpectNear(hit->normal, {0, 1, 0});
}

TEST(CollisionWorldTest, RayStartingInsideAShapePassesThroughIt) {
    CollisionWorld world;
    // The ray starts inside this shape and must not report it on the way out either, so the first
    // hit is the box behind. The sphere of radius 3 that replaces it below also contains the
    // origin and has to behave the same.
    CollisionBody* around = world.CreateBody(BoxShape{{4, 4, 4}, {0, 0, 0}}, At({0, 0, 0}));
    CollisionBody* behind = world.CreateBody(BoxShape{}, At({0, 0, 10}));
    EXPECT_EQ(world.Raycast(kForwardFromOrigin)->body, behind);
    around->SetShape(SphereShape{3, {0, 0, 0}});
    EXPECT_EQ(world.Raycast(kForwardFromOrigin)->body, behind);
}

TEST(CollisionWorldTest, SphereHitPointAndNormal) {
    CollisionWorld world;
    // Radius 1 scaled by the largest axis, 2; centre offset scaled too.
    world.CreateBody(SphereShape{1.0f, {0, 0.5f, 0}}, At({0, 0, 10}, glm::quat(1, 0, 0, 0), {1, 2, 1}));
    const auto hit = world.Raycast(Ray{{0, 2, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    // Centre (0, 1, 10); the ray is 1 above it: it enters at z = 10 - sqrt(3).
    ExpectNear(hit->point, {0, 2, 10 - std::sqrt(3.0f)});
    // From the centre to the hit point is (0, 1, -sqrt(3)), whose length is the scaled radius, 2.
    ExpectNear(hit->normal, glm::normalize(glm::vec3(0, 1, -std::sqrt(3.0f))));
}

std::shared_ptr<const CollisionMesh> Ramp() {
    // One slanted quad: rises from y = 0 at z = 0 to y = 1 at z = 1, x from -1 to 1.
    const std::vector<glm::vec3> positions{{-1, 0, 0}, {1, 0, 0}, {1, 1, 1}, {-1, 1, 1}};
    // Wound this way, both triangles have a normal along (0, 1, -1), up and towards the low end.
    // Swapping two indices would turn the surface over, and rays from above would miss.
    const std::vector<std::uint32_t> indices{0, 2, 1, 0, 3, 2};
    return CollisionMesh::Create(positions, indices);
}

TEST(CollisionWorldTest, ScaledMeshIsHitWithTheRightPointAndNormal) {
    CollisionWorld world;
    const auto ramp = Ramp();
    ASSERT_TRUE(ramp);
    // Stretched twice as long in z: the slope halves, so the normal tips towards up.
    CollisionBody* mesh = world.CreateBody(MeshShape{ramp}, At({0, 0, 10}, glm::quat(1, 0, 0, 0), {1, 1, 2}));
    // The ramp now runs from z = 10 to 12, so at z = 11 it has risen to y = 0.5.
    const auto hit = world.Raycast(Ray{{0.5f, 10, 11}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, mesh);
    ExpectNear(hit->point, {0.5f, 0.5f, 11});
    // A normal has to be divided by the scale, not multiplied: (0, 1, -1) becomes (0, 1, -0.5),
    // the direction of (0, 2, -1). Multiplying would give (0, 1, -2) and tip it the wrong way.
    ExpectNear(hit->normal, glm::normalize(glm::vec3(0, 2, -1)));

    // The back of the surface is not hit; mirrored, the mesh still faces the same way outward.
    EXPECT_FALSE(world.Raycast(Ray{{0.5f, -10, 11}, {0, 1, 0}}));
    // A negative scale on one axis reverses the winding of each triangle. Without compensation the
    // ramp would be hit from below and missed from above. It is symmetric in x, so the same rays
    // still cross it.
    mesh->SetPose(At({0, 0, 10}, glm::quat(1, 0, 0, 0), {-1, 1, 2}));
    ExpectNear(world.Raycast(Ray{{0.5f, 10, 11}, {0, -1, 0}})->point, {0.5f, 0.5f, 11});
    EXPECT_FALSE(world.Raycast(Ray{{0.5f, -10, 11}, {0, 1, 0}}));
    mesh->SetPose(At({0, 0, 10}, glm::quat(1, 0, 0, 0), {1, 1, 2}));

    const Bounds bounds = mesh->bounds();
    // Mesh bounds are checked with a slack of 0.05 instead of the usual 0.001, so callers should
    // not count on them being exact.
    ExpectNear(bounds.min, {-1, 0, 10}, 0.05f);
    ExpectNear(bounds.max, {1, 1, 12}, 0.05f);
}

TEST(CollisionWorldTest, MeshLeavesOutBrokenTrianglesAndNeedsAtLeastOne) {
    const std::vector<glm::vec3> positions{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {2, 0, 0}};
    // Out of range, zero area, then one good triangle and a dangling pair of indices.
    const std::vector<std::uint32_t> indices{0, 1, 9, 0, 1, 3, 0, 2, 1, 0, 1};
    const auto mesh = CollisionMesh::Create(positions, indices);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->triangleCount(), 1u);
    // With no usable triangle left, Create returns null instead of an empty mesh.
    EXPECT_FALSE(CollisionMesh::Create(positions, std::vector<std::uint32_t>{0, 1, 3}));

    CollisionWorld world;
    // A body may exist without a mesh: it reports no geometry, and both kinds of ray pass it by.
    CollisionBody* empty = world.CreateBody(MeshShape{}, At({0, 0, 5}));
    EXPECT_FALSE(empty->hasGeometry());
    EXPECT_FALSE(world.Raycast(kForwardFromOrigin));
    EXPECT_FALSE(world.Raycast(*empty, kForwardFromOrigin));
}

TEST(CollisionWorldTest, SingleBodyRayIgnoresEverythingElse) {
    CollisionWorld world;
    world.CreateBody(BoxShape{}, At({0, 0, 5}));
    CollisionBody* target = world.CreateBody(BoxShape{}, At({0, 0, 10}));
    target->SetLayer(7);
    // The nearer box would stop an ordinary ray at 4.5. The ray at one body goes past it to 9.5,
    // and it can still miss, as the ray at x = 3 shows.
    const auto hit = world.Raycast(*target, kForwardFromOrigin);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, target);
    EXPECT_NEAR(hit->distance, 9.5f, kTolerance);
    EXPECT_FALSE(world.Raycast(*target, Ray{{3, 0, 0}, {0, 0, 1}}));
}

TEST(CollisionWorldTest, BoundsOfARotatedBox) {
    CollisionWorld world;
    CollisionBody* box = world.CreateBody(BoxShape{{2, 1, 2}, {0, 0, 0}}, At({1, 2, 3}, AboutY(45)));
    const Bounds bounds = box->bounds();
    // A square of side 2 turned by 45 degrees reaches half its diagonal, sqrt(2), in x and z. The
    // height is unaffected and stays at 0.5 either side of y = 2.
    const float half = std::numbers::sqrt2_v<float>;
    ExpectNear(bounds.min, {1 - half, 1.5f, 3 - half});
    ExpectNear(bounds.max, {1 + half, 2.5f, 3 + half});
}

TEST(CollisionWorldTest, RayFollowsAMovedBody) {
    CollisionWorld world;
    CollisionBody* box = world.CreateBody(BoxShape{}, At({0, 0, 5}));
    // Querying before the move means the world has already worked with the first pose, so a
    // position kept from that query would show in the next one.
    ASSERT_TRUE(world.Raycast(kForwardFromOrigin));
    box->SetPose(At({3, 0, 5}));
    EXPECT_FALSE(world.Raycast(kForwardFromOrigin));
    const auto hit = world.Raycast(Ray{{3, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, box);
    // Far beyond the first place, in a region the broadphase has not seen before.
    box->SetPose(At({0, 0, 500}));
    // The default distance must also be long enough to reach 500 - 0.5 = 499.5.
    EXPECT_NEAR(world.Raycast(kForwardFromOrigin)->distance, 499.5f, 0.01f);
}

TEST(CollisionWorldTest, BrokenInputsHitNothingAndBreakNothing) {
    CollisionWorld world;
    CollisionBody* box = world.CreateBody(BoxShape{}, At({0, 0, 5}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A direction of zero length, a NaN in the ray, and a negative or NaN distance all have to end
    // as a miss.
    EXPECT_FALSE(world.Raycast(Ray{{0, 0, 0}, {0, 0, 0}}));
    EXPECT_FALSE(world.Raycast(Ray{{nan, 0, 0}, {0, 0, 1}}));
    EXPECT_FALSE(world.Raycast(Ray{{0, 0, 0}, {nan, 0, 1}}));
    EXPECT_FALSE(world.Raycast(kForwardFromOrigin, -1.0f));
    EXPECT_FALSE(world.Raycast(kForwardFromOrigin, nan));

    // A pose with a NaN is refused as a whole, and the body keeps its previous one.
    box->SetPose(At({nan, 0, 0}));
    EXPECT_EQ(box->pose().position, glm::vec3(0, 0, 5));
    // Broken shapes are dropped in the same way, whether or not they are of the kind already set.
    // The distance of 4.5 below shows that the old box is still in use, not just its type.
    box->SetShape(BoxShape{{1, nan, 1}, {0, 0, 0}});
    box->SetShape(SphereShape{nan, {0, 0, 0}});
    EXPECT_TRUE(std::holds_alternative<BoxShape>(box->shape()));
    EXPECT_NEAR(world.Raycast(kForwardFromOrigin)->distance, 4.5f, kTolerance);
    // A new body has no earlier shape to keep, so the NaN radius is replaced by 0.5. It is created
    // after the ray check above because it sits at z = 2, in front of the box, and could be hit
    // first.
    CollisionBody* broken = world.CreateBody(SphereShape{nan, {0, 0, 0}}, At({0, 0, 2}));
    EXPECT_EQ(std::get<SphereShape>(broken->shape()).radius, 0.5f);
}

TEST(CollisionWorldTest, DestroyedBodyIsGone) {
    CollisionWorld world;
    CollisionBody* near = world.CreateBody(BoxShape{}, At({0, 0, 5}));
    CollisionBody* far = world.CreateBody(BoxShape{}, At({0, 0, 10}));
    near->SetPose(At({0, 0, 4})); // pending broadphase update must not outlive the body
    // The pointer is dead after this call. The ray below would stop at 3.5 if anything of the body
    // had stayed behind.
    world.DestroyBody(near);
    EXPECT_EQ(world.bodyCount(), 1u);
    EXPECT_EQ(world.Raycast(kForwardFromOrigin)->body, far);
}

} // namespace
} // namespace engine
