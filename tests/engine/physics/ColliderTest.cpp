/*
 * Tests colliders as game code meets them: components on game objects, queried through the static
 * Physics functions. Each test gets its own engine from the fixture, builds objects in it, changes
 * transforms, flags, layers or shapes, and checks that the next query already reflects the change
 * without a frame step in between. Destruction is the exception, taking effect when the engine
 * steps. The fixture also installs a mesh source that supplies a mesh for objects named "Block",
 * which box fitting and mesh colliders draw on.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kTolerance = 1e-3f;
const Ray kForwardFromOrigin{{0, 0, 0}, {0, 0, 1}};

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 2 x 1 x 4 block whose middle sits 0.5 above the object's origin, as a render model would
// describe a mesh shown by objects named "Block".
MeshData BlockMesh() {
    MeshData mesh;
    const float x = 1, y0 = 0, y1 = 1, z = 2;
    mesh.positions = {{-x, y0, -z}, {x, y0, -z}, {x, y1, -z}, {-x, y1, -z},
                      {-x, y0, z},  {x, y0, z},  {x, y1, z},  {-x, y1, z}};
    // Two faces are enough for the tests: the near one (z = -2) and the top (y = 1).
    mesh.indices = {0, 2, 1, 0, 3, 2, 3, 6, 2, 3, 7, 6};
    // The box tests expect a fit of size 2 x 1 x 4 around (0, 0.5, 0), which is the extent of
    // these eight corners.
    mesh.RecomputeBounds();
    return mesh;
}

class ColliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The source is static state shared by the whole test program, while the lambda holds this
        // and hands out a pointer into the fixture. TearDown must therefore clear it before the
        // fixture goes away, or a later lookup would use a dead object.
        Physics::SetMeshSource([this](const GameObject& object) -> const MeshData* {
            return object.name() == "Block" ? &block_ : nullptr;
        });
    }
    void TearDown() override { Physics::SetMeshSource(nullptr); }

    static BoxCollider* BoxAt(const Vec3& position, const std::string& name = "Box") {
        GameObject* object = GameObject::Create(name);
        // The object is placed before the collider is added, so the collider starts out at its
        // final position. Tests about movement change the transform afterwards.
        object->transform()->SetPosition(position);
        return object->AddComponent<BoxCollider>();
    }

    Engine engine_;
    MeshData block_ = BlockMesh();
};

TEST_F(ColliderTest, RayFindsTheObjectOfTheNearestCollider) {
    // The far box is created first, so returning the first collider made would fail. A box without
    // a mesh is a unit cube, so the near one starts at 5 - 0.5 = 4.5, and the last query's limit
    // of 4.0 stops short of it.
    BoxAt({0, 0, 10}, "Far");
    BoxCollider* near = BoxAt({0, 0, 5}, "Near");
    const auto hit = Physics::Raycast(kForwardFromOrigin, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_EQ(hit->gameObject()->name(), "Near");
    EXPECT_NEAR(hit->distance, 4.5f, kTolerance);
    EXPECT_EQ(Physics::ObjectUnderRay(kForwardFromOrigin), near->gameObject());
    EXPECT_EQ(Physics::RaycastAll(kForwardFromOrigin).size(), 2u);
    EXPECT_EQ(Physics::ObjectUnderRay(kForwardFromOrigin, 4.0f), nullptr);
}

TEST_F(ColliderTest, ColliderIsLiveOnlyWhileEnabledAndActiveInHierarchy) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->transform()->SetPosition({0, 0, 5});
    BoxCollider* box = child->AddComponent<BoxCollider>();
    ASSERT_TRUE(Physics::Raycast(kForwardFromOrigin));

    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(kForwardFromOrigin));
    // The ray against a single collider has to respect the enabled flag as well, not just the
    // query over the world.
    EXPECT_FALSE(box->Raycast(kForwardFromOrigin));
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(kForwardFromOrigin));

    parent->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(kForwardFromOrigin));
    // Moved while switched off: switched on, it is found where it is now.
    parent->transform()->SetPosition({3, 0, 0});
    parent->SetActive(true);
    EXPECT_FALSE(Physics::Raycast(kForwardFromOrigin));
    EXPECT_EQ(Physics::ObjectUnderRay(Ray{{3, 0, 0}, {0, 0, 1}}), child);
}

TEST_F(ColliderTest, ColliderAddedToAnInactiveObjectStaysOffUntilActivated) {
    GameObject* object = GameObject::Create("Off");
    object->SetActive(false);
    object->transform()->SetPosition({0, 0, 5});
    BoxCollider* box = object->AddComponent<BoxCollider>();
    // Bounds are available although the collider is off: the unit cube at z = 5 starts at 4.5.
    ExpectNear(box->bounds().min, {-0.5f, -0.5f, 4.5f});
    EXPECT_FALSE(Physics::Raycast(kForwardFromOrigin));
    object->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(kForwardFromOrigin));
}

TEST_F(ColliderTest, RayFollowsTheObjectAndItsParents) {
    GameObject* parent = GameObject::Create("Parent");
    BoxCollider* box = BoxAt({0, 0, 5});
    // The parent is still at the origin with no rotation or scale, so attaching the box leaves it
    // at (0, 0, 5) in the world.
    box->transform()->SetParent(parent->transform());
    ASSERT_TRUE(Physics::Raycast(kForwardFromOrigin));
    box->transform()->SetPosition({2, 0, 5});
    EXPECT_FALSE(Physics::Raycast(kForwardFromOrigin));
    EXPECT_TRUE(Physics::Raycast(Ray{{2, 0, 0}, {0, 0, 1}}));
    // Only the parent moves here, yet the box has to go from (2, 0, 5) to (2, 3, 5). The collider
    // must notice changes further up the hierarchy, not just those of its own transform.
    parent->transform()->SetPosition({0, 3, 0});
    EXPECT_FALSE(Physics::Raycast(Ray{{2, 0, 0}, {0, 0, 1}}));
    EXPECT_NEAR(Physics::Raycast(Ray{{2, 3, 0}, {0, 0, 1}})->distance, 4.5f, kTolerance);
}

TEST_F(ColliderTest, RotatedAndScaledHierarchyIsHitOnItsSurface) {
    // Parent scaled 2x in z; the child box (size 1, centre 0.5 up) is turned 90 degrees about y.
    GameObject* parent = GameObject::Create("Parent");
    // The parent's scale also stretches the child's offset, so local z = 5 becomes world z = 10.
    parent->transform()->SetLocalScale({1, 1, 2});
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->transform()->SetLocalPosition({0, 0, 5});
    child->transform()->SetLocalEulerAngles({0, 90, 0});
    child->transform()->SetLocalScale({3, 1, 1});
    BoxCollider* box = child->AddComponent<BoxCollider>();
    box->SetSize({1, 1, 1});
    box->SetCenter({0, 0.5f, 0});
    // The child's x axis lies along world z, scaled 3 (own) x 2 (parent): 6 long around z = 10.
    const auto hit = Physics::Raycast(Ray{{0, 0.9f, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, {0, 0.9f, 7});
    ExpectNear(hit->normal, {0, 0, -1});
    EXPECT_FALSE(Physics::Raycast(Ray{{0, 1.1f, 0}, {0, 0, 1}}));
    // Across x the box shows the child's z axis, which has scale 1 and is untouched by the
    // parent's stretch, hence 0.5 to each side.
    ExpectNear(box->bounds().min, {-0.5f, 0, 7});
    ExpectNear(box->bounds().max, {0.5f, 1, 13});
}

TEST_F(ColliderTest, MirroredObjectKeepsItsOffCentreBoxOnTheMirroredSide) {
    BoxCollider* box = BoxAt({0, 0, 10});
    box->SetCenter({2, 0, 0});
    // The scale of -1 has to act on the centre, moving it from x = 2 to x = -2, while the box
    // keeps a positive width of 1. Dropping the sign would leave the box on the right, where the
    // first ray would hit it.
    box->transform()->SetLocalScale({-1, 1, 1});
    EXPECT_FALSE(Physics::Raycast(Ray{{2, 0, 0}, {0, 0, 1}}));
    EXPECT_NEAR(Physics::Raycast(Ray{{-2, 0, 0}, {0, 0, 1}})->distance, 9.5f, kTolerance);
}

TEST_F(ColliderTest, BoundsOfARotatedBoxCollider) {
    BoxCollider* box = BoxAt({0, 1, 0});
    box->SetSize({2, 2, 2});
    box->transform()->SetEulerAngles({0, 0, 45});
    // Turned 45 degrees about z, the square section of side 2 stands on its corner, so it reaches
    // half its diagonal, sqrt(2), in x and y. The z extent stays at 1.
    const float reach = std::sqrt(2.0f);
    ExpectNear(box->bounds().min, {-reach, 1 - reach, -1});
    ExpectNear(box->bounds().max, {reach, 1 + reach, 1});
}

TEST_F(ColliderTest, BoxWithoutSizeFitsTheMeshOrIsAUnitCube) {
    BoxCollider* fitted = BoxAt({0, 0, 0}, "Block");
    ExpectNear(fitted->size(), {2, 1, 4});
    ExpectNear(fitted->center(), {0, 0.5f, 0});
    BoxCollider* plain = BoxAt({0, 0, 0}, "Plain");
    ExpectNear(plain->size(), {1, 1, 1});
    ExpectNear(plain->center(), {0, 0, 0});
    // Fitted when added, like any box on a mesh; a size set afterwards keeps the fitted centre.
    BoxCollider* given = GameObject::Create("Block")->AddComponent<BoxCollider>();
    given->SetSize({3, 3, 3});
    ExpectNear(given->size(), {3, 3, 3});
    ExpectNear(given->center(), {0, 0.5f, 0});
}

TEST_F(ColliderTest, SceneFileCollidersFitOrKeepTheirFields) {
    // The component types have to be registered before the prefab is instantiated, since the JSON
    // refers to them by name.
    Physics::RegisterComponents(ComponentRegistry::Global());
    const auto prefab = nlohmann::json::parse(R"({
        "name": "Root",
        "children": [
            { "name": "Block", "transform": { "position": [0, 0, 10] },
              "components": [ { "type": "BoxCollider" } ] },
            { "name": "Sized", "layer": 4, "transform": { "position": [5, 0, 10] },
              "components": [ { "type": "BoxCollider", "size": [2, 2, 2], "center": [0, 1, 0] } ] },
            { "name": "Ball", "transform": { "position": [-5, 0, 10] },
              "components": [ { "type": "SphereCollider", "radius": 2, "enabled": false } ] }
        ] })");
    std::string error;
    GameObject* root = SceneLoader::InstantiateJson(prefab, "test.prefab.json", nullptr, &error);
    ASSERT_TRUE(root) << error;

    auto* block = root->transform()->Find("Block")->gameObject()->GetComponent<BoxCollider>();
    ExpectNear(block->size(), {2, 1, 4});
    // The block's fitted box is 4 long in z around 10, so the ray meets it at 8. A unit cube would
    // have given 9.5.
    EXPECT_NEAR(Physics::Raycast(kForwardFromOrigin)->distance, 8, kTolerance);

    // The centre from the file lifts the box to y = 0 to 2. At 1.9 the ray hits only if that
    // centre was read, because without it the box would end at y = 1.
    const auto sized = Physics::Raycast(Ray{{5, 1.9f, 0}, {0, 0, 1}});
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->gameObject()->name(), "Sized");
    // The mask has every bit set except that of layer 4, the layer the file gives to "Sized".
    EXPECT_FALSE(Physics::Raycast(Ray{{5, 1.9f, 0}, {0, 0, 1}}, 100, ~(1u << 4)));

    auto* ball = root->transform()->Find("Ball")->gameObject()->GetComponent<SphereCollider>();
    // The file switches the ball off, so it must load without being hit. Once enabled, its radius
    // of 2 puts the surface at 10 - 2 = 8.
    EXPECT_FALSE(Physics::Raycast(Ray{{-5, 0, 0}, {0, 0, 1}}));
    ball->SetEnabled(true);
    EXPECT_NEAR(Physics::Raycast(Ray{{-5, 0, 0}, {0, 0, 1}})->distance, 8, kTolerance);
}

TEST_F(ColliderTest, LayerChangesAreSeenByTheNextQuery) {
    BoxCollider* box = BoxAt({0, 0, 5});
    const std::uint32_t onlyLayer8 = 1u << 8;
    EXPECT_FALSE(Physics::Raycast(kForwardFromOrigin, 100, onlyLayer8));
    // The layer is a plain field of the object, so assigning it calls no setter that could inform
    // the collider. The query has to pick up the current value itself.
    box->gameObject()->layer = 8;
    EXPECT_TRUE(Physics::Raycast(kForwardFromOrigin, 100, onlyLayer8));
}

TEST_F(ColliderTest, SingleColliderRayIgnoresColliderInFront) {
    BoxAt({0, 0, 5});
    BoxCollider* target = BoxAt({0, 0, 10});
    const auto hit = target->Raycast(kForwardFromOrigin);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, target);
    EXPECT_NEAR(hit->distance, 9.5f, kTolerance);
    // Moved since the last query: the single ray sees the new place too.
    target->transform()->SetPosition({0, 0, 20});
    EXPECT_NEAR(target->Raycast(kForwardFromOrigin)->distance, 19.5f, kTolerance);
}

TEST_F(ColliderTest, MeshColliderUsesTheObjectsMeshOrAGivenOne) {
    GameObject* object = GameObject::Create("Block");
    object->transform()->SetPosition({0, 0, 10});
    auto* mesh = object->AddComponent<MeshCollider>();
    ASSERT_TRUE(mesh->sharedMesh());
    // This ray meets the near face at the middle of the diagonal its two triangles share, so a gap
    // along that edge would let it through. The face is at z = 10 - 2 = 8.
    const auto front = Physics::Raycast(Ray{{0, 0.5f, 0}, {0, 0, 1}});
    ASSERT_TRUE(front);
    EXPECT_EQ(front->collider, mesh);
    ExpectNear(front->point, {0, 0.5f, 8});
    ExpectNear(Physics::Raycast(Ray{{0.5f, 5, 11}, {0, -1, 0}})->point, {0.5f, 1, 11});

    GameObject* bare = GameObject::Create("Bare");
    auto* given = bare->AddComponent<MeshCollider>();
    // The mesh source returns null for the name "Bare", which leaves the collider without a shape;
    // a ray at it must simply miss. After a mesh is set, the same ray comes down onto the top face
    // at y = 1.
    EXPECT_FALSE(given->sharedMesh());
    EXPECT_FALSE(given->Raycast(Ray{{0, 5, 0}, {0, -1, 0}}));
    given->SetSharedMesh(CollisionMesh::Create(block_));
    EXPECT_TRUE(given->Raycast(Ray{{0, 5, 0}, {0, -1, 0}}));
}

TEST_F(ColliderTest, SphereColliderGrowsWithTheLargestScaleAxis) {
    GameObject* object = GameObject::Create("Ball");
    object->transform()->SetPosition({0, 0, 10});
    object->transform()->SetLocalScale({1, 3, 1});
    auto* sphere = object->AddComponent<SphereCollider>();
    sphere->SetRadius(1);
    // The largest scale, 3, applies in all directions: radius 3 around z = 10 gives a distance of
    // 7. Stretching the sphere along y alone would have given 9.
    EXPECT_NEAR(Physics::Raycast(kForwardFromOrigin)->distance, 7, kTolerance);
    ExpectNear(sphere->bounds().max, {3, 3, 13});
}

TEST_F(ColliderTest, DestroyedColliderLeavesTheWorld) {
    BoxCollider* near = BoxAt({0, 0, 5}, "Near");
    BoxCollider* far = BoxAt({0, 0, 10}, "Far");
    Destroy(near);
    EXPECT_EQ(Physics::Raycast(kForwardFromOrigin)->collider, near) << "destroy waits for the frame end";
    // The step completes the destruction, so near must not be dereferenced from here on.
    engine_.Step(1 / 60.f);
    EXPECT_EQ(Physics::Raycast(kForwardFromOrigin)->collider, far);
    // Destroying the whole object must take its collider along. The counts below check this both
    // in the physics world and in the collision world beneath it, where a leftover body could go
    // unnoticed by rays.
    Destroy(far->gameObject());
    engine_.Step(1 / 60.f);
    EXPECT_FALSE(Physics::Raycast(kForwardFromOrigin));
    EXPECT_EQ(PhysicsWorld::current().colliderCount(), 0u);
    EXPECT_EQ(PhysicsWorld::current().collisionWorld().bodyCount(), 0u);
}

} // namespace
} // namespace engine
