/*
 * Runs the navigation components inside a live Engine: surfaces gather floors and links from the
 * objects below them, obstacles close parts of the mesh, and agents move their transforms. Floors
 * come from the fixture's helper or, in the last test, from a JSON prefab. What a surface builds
 * lands in the mesh of NavWorld::current(), which the tests query directly. A surface needs either
 * BuildNavMesh or a frame of the engine before its floors can be walked.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/MeshRegistry.h"
#include "engine/mesh/Primitives.h"
#include "engine/nav/scene/NavArea.h"
#include "engine/nav/scene/NavComponents.h"
#include "engine/nav/scene/NavLink.h"
#include "engine/nav/scene/NavMeshAgent.h"
#include "engine/nav/scene/NavObstacle.h"
#include "engine/nav/scene/NavSurface.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderCollector.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest makes a new fixture for each test, so every test starts with an Engine of its own and
// no floors.
class NavSceneTest : public ::testing::Test {
protected:
    // A floor object: a plane of the given size under the surface, placed at position.
    GameObject* AddFloor(NavSurface* surface, const std::string& name, const Vec3& position, float width,
                         float depth, int area = 0) {
        // The surface's transform is the parent, and that is what puts the floor among those the
        // surface gathers.
        GameObject* floor = GameObject::Create(name, surface->transform());
        floor->transform()->SetPosition(position);
        auto* renderer = floor->AddComponent<MeshRenderer>();
        renderer->mesh = engine_.Service<MeshRegistry>().Add(MakePlane(width, depth));
        floor->AddComponent<NavArea>()->area = area;
        return floor;
    }
    // Adds the component without building, so a test can arrange floors first and choose when the
    // build happens.
    NavSurface* MakeSurface() { return GameObject::Create("Floors")->AddComponent<NavSurface>(); }
    // Asks the world anew on each call, so a query made after a rebuild or a switched obstacle
    // sees the present state.
    const NavMesh& mesh() { return NavWorld::current().mesh(); }
    void Run(float seconds) {
        // Run(7) comes to about 420 steps; as t is a summed float, the count may be off by one.
        for (float t = 0; t < seconds; t += kFrame)
            engine_.Step(kFrame);
    }

    // The helpers take the mesh registry from this engine, so it has to outlive the objects they
    // make.
    Engine engine_;
};

TEST_F(NavSceneTest, SurfaceBuildsFromTheActiveFloorsBelowIt) {
    NavSurface* surface = MakeSurface();
    AddFloor(surface, "Ground", {0, 0, 0}, 10, 10);
    GameObject* upper = AddFloor(surface, "Upper", {12, 3, 0}, 10, 10, 4);
    // The upper floor spans x from 7 to 17 and the ground ends at 5. Inactive, it must leave no
    // trace in the build, even at its own centre.
    upper->SetActive(false);
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(mesh().SamplePosition({0, 0, 0}, 0.1f));
    EXPECT_FALSE(mesh().SamplePosition({12, 3, 0}, 1.0f));

    upper->SetActive(true);
    ASSERT_TRUE(surface->BuildNavMesh());
    const auto onUpper = mesh().SamplePosition({12, 3, 0}, 0.1f, NavAreaBit(4));
    ASSERT_TRUE(onUpper);
    EXPECT_NEAR(onUpper->y, 3.0f, 0.03f);
    // Both floors are in the mesh now, but 2 m of gap and 3 m of height part them.
    EXPECT_EQ(mesh().FindPath({0, 0, 0}, {12, 3, 0}).status, NavPathStatus::Partial);

    // Stairs from the ground's edge up to the upper floor, in the link object's own space.
    GameObject* stairs = GameObject::Create("Stairs", surface->transform());
    // The offset matters: with the object at x = 4 the link runs from (4, 0, 0) to (8, 3, 0), 1 m
    // inside the edge of each floor. Read as world positions, its start would be at the origin and
    // its end short of the upper floor.
    stairs->transform()->SetPosition({4, 0, 0});
    auto* link = stairs->AddComponent<NavLink>();
    link->start = {0, 0, 0};
    link->end = {4, 3, 0};
    ASSERT_TRUE(surface->BuildNavMesh());
    // The same query as before; the link alone turns Partial into Complete.
    EXPECT_EQ(mesh().FindPath({0, 0, 0}, {12, 3, 0}).status, NavPathStatus::Complete);
}

TEST_F(NavSceneTest, ASurfaceNeverBuiltBuildsWhenItStartsAndAnEarlierBuildStands) {
    NavSurface* surface = MakeSurface();
    AddFloor(surface, "Ground", {0, 0, 0}, 10, 10);
    // The first frame starts the surface, which builds because it has no data yet.
    engine_.Step(kFrame);
    EXPECT_TRUE(surface->hasData());
    EXPECT_TRUE(mesh().SamplePosition({0, 0, 0}, 0.1f)); // walkable without anyone building it

    // A surface built before it starts keeps that build: a floor added since waits for the next one.
    NavSurface* built = MakeSurface();
    AddFloor(built, "Pier", {20, 0, 0}, 4, 4);
    ASSERT_TRUE(built->BuildNavMesh());
    // Added between the build and the start. If starting built again, the query at x = 30 below
    // would find this floor.
    AddFloor(built, "Later", {30, 0, 0}, 4, 4);
    engine_.Step(kFrame);
    EXPECT_TRUE(mesh().SamplePosition({20, 0, 0}, 0.1f));
    EXPECT_FALSE(mesh().SamplePosition({30, 0, 0}, 0.5f));
}

TEST_F(NavSceneTest, SurfaceDataLeavesWithTheSurfaceAndWithRemoveAll) {
    NavSurface* surface = MakeSurface();
    AddFloor(surface, "Ground", {0, 0, 0}, 10, 10);
    EXPECT_FALSE(surface->hasData());
    ASSERT_TRUE(surface->BuildNavMesh());

    surface->SetEnabled(false);
    EXPECT_TRUE(mesh().empty());
    // No build in between: the surface kept its data while disabled and puts it back.
    surface->SetEnabled(true);
    EXPECT_FALSE(mesh().empty());

    NavSurface::RemoveAllNavMeshData();
    EXPECT_TRUE(mesh().empty());
    // Removing everything does not retire the surface; it can build again straight away.
    ASSERT_TRUE(surface->BuildNavMesh());
    surface->RemoveData();
    EXPECT_TRUE(mesh().empty());
    EXPECT_FALSE(surface->hasData());
}

TEST_F(NavSceneTest, ObstacleBlocksWhileEnabled) {
    NavSurface* surface = MakeSurface();
    AddFloor(surface, "Ground", {0, 0, 0}, 20, 6);
    GameObject* column = GameObject::Create("Column");
    column->transform()->SetPosition({0, 1, 0});
    auto* obstacle = column->AddComponent<NavObstacle>();
    // The floor spans z from -3 to 3 and the obstacle from -4 to 4, so there is no way round it.
    // Centred at y = 1 and 2 m tall, it stands on the floor.
    obstacle->size = {1, 2, 8};
    // Off during the build, so the path that follows crosses open floor.
    obstacle->SetEnabled(false);
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_EQ(mesh().FindPath({-5, 0, 0}, {5, 0, 0}).status, NavPathStatus::Complete);

    // Neither a build nor a frame comes before the next query, so switching an obstacle must act
    // on the mesh at once.
    obstacle->SetEnabled(true);
    EXPECT_EQ(mesh().FindPath({-5, 0, 0}, {5, 0, 0}).status, NavPathStatus::Partial);
    obstacle->SetEnabled(false);
    EXPECT_EQ(mesh().FindPath({-5, 0, 0}, {5, 0, 0}).status, NavPathStatus::Complete);
}

TEST_F(NavSceneTest, AgentDrivesItsTransformAndFollowsHandMoves) {
    NavSurface* surface = MakeSurface();
    AddFloor(surface, "Ground", {0, 0, 0}, 20, 20);
    ASSERT_TRUE(surface->BuildNavMesh());

    GameObject* player = GameObject::Create("Player");
    // Placed half a metre above the floor on purpose: the first frame has to set the agent on the
    // mesh and bring the transform down with it.
    player->transform()->SetPosition({-5, 0.5f, 0});
    auto* walker = player->AddComponent<NavMeshAgent>();
    walker->agent().speed = 2.0f;
    walker->agent().angularSpeed = 720.0f;
    engine_.Step(kFrame);
    EXPECT_TRUE(walker->agent().isOnNavMesh());
    EXPECT_NEAR(player->transform()->position().y, 0.0f, 0.03f);

    ASSERT_TRUE(walker->agent().SetDestination({5, 0, 0}));
    // At 2 m/s the 10 m take 5 s; the rest is for speeding up, turning and braking.
    Run(7.0f);
    EXPECT_NEAR(player->transform()->position().x, 5.0f, 1e-3f);
    // Walking towards +x is a yaw of 90 degrees, so a yaw of 0 faces +z.
    EXPECT_NEAR(player->transform()->eulerAngles().y, 90.0f, 0.1f);

    // Moved by hand, e.g. by a script's final slide: the agent goes along (and sets off back
    // towards its destination within the same frame).
    player->transform()->SetPosition({5, 0, 2});
    engine_.Step(kFrame);
    EXPECT_NEAR(walker->agent().position().z, 2.0f, 0.01f);
    // The destination is still (5, 0, 0), 2 m away; the tolerance covers the little the agent
    // walks in this one frame.
    EXPECT_NEAR(walker->agent().remainingDistance(), 2.0f, 0.01f);
    ASSERT_TRUE(walker->agent().SetDestination({5, 0, -4}));
    // From z = 2 to -4 is 6 m, 3 s at full speed.
    Run(4.0f);
    EXPECT_NEAR(player->transform()->position().z, -4.0f, 1e-3f);

    // Disabled, the object can be placed anywhere; enabled again, it stands on the mesh there.
    walker->SetEnabled(false);
    EXPECT_FALSE(walker->agent().isOnNavMesh());
    player->transform()->SetPosition({-2, 0.7f, -2});
    // No frame is stepped here, so enabling by itself must put the agent on the mesh and lower the
    // transform from 0.7.
    walker->SetEnabled(true);
    EXPECT_TRUE(walker->agent().isOnNavMesh());
    EXPECT_NEAR(player->transform()->position().y, 0.0f, 0.03f);
    // The destination set before does not survive being disabled, so the agent stays where it was
    // put.
    EXPECT_FALSE(walker->agent().hasPath());

    ASSERT_TRUE(walker->Warp({3, 0, 3}));
    EXPECT_NEAR(player->transform()->position().x, 3.0f, 1e-3f);
}

TEST_F(NavSceneTest, ScenesDescribeFloorsLinksAndAgents) {
    // Both registrations come before the prefab is read, because the JSON refers to its components
    // by type name.
    RegisterRenderComponents();
    RegisterNavComponents(ComponentRegistry::Global());
    // Invisible floors: the renderers are off, the surface builds from them all the same.
    const auto prefab = nlohmann::json::parse(R"({
        "name": "Level",
        "children": [
            { "name": "Floors", "components": [ { "type": "NavSurface", "agentRadius": 0.3, "cellSize": 0.15,
                                              "areaCosts": [1, 1, 1, 2.5] } ],
              "children": [
                { "name": "Ground", "mesh": { "shape": "box", "size": [10, 0.2, 10] },
                  "transform": { "position": [0, -0.1, 0] },
                  "components": [ { "type": "NavArea", "area": 3 } ] },
                { "name": "Loft", "mesh": { "shape": "plane", "size": [6, 1, 6] },
                  "transform": { "position": [10, 2.5, 0] },
                  "components": [ { "type": "NavArea", "area": 17 } ] },
                { "name": "Ladder", "transform": { "position": [4.5, 0, 0] },
                  "components": [ { "type": "NavLink", "start": [0, 0, 0], "end": [3, 2.5, 0],
                                    "bidirectional": false, "area": 4 } ] } ] },
            { "name": "Player", "transform": { "position": [-3, 0, 0] },
              "components": [ { "type": "NavMeshAgent", "speed": 2.4, "stoppingDistance": 0.2,
                                "updateRotation": false, "areaMask": 131096 } ] }
        ] })");
    std::string error;
    GameObject* root = SceneLoader::InstantiateJson(prefab, "level.prefab.json", nullptr, &error);
    ASSERT_TRUE(root) << error;
    for (auto* renderer : root->GetComponentsInChildren<MeshRenderer>())
        renderer->SetEnabled(false);
    auto* surface = root->transform()->Find("Floors")->gameObject()->GetComponent<NavSurface>();
    EXPECT_EQ(surface->settings.agentRadius, 0.3f);
    ASSERT_TRUE(surface->BuildNavMesh());
    // The cost list goes by area number, so its fourth entry belongs to area 3.
    EXPECT_EQ(NavWorld::current().mesh().areaCost(3), 2.5f);

    auto* walker = root->transform()->Find("Player")->gameObject()->GetComponent<NavMeshAgent>();
    // 131096 is 131072 + 16 + 8, that is bits 17, 4 and 3: the loft, the ladder and the ground.
    // Without bit 4 the ladder would be closed to this agent.
    EXPECT_EQ(walker->agent().areaMask(), NavAreaBit(3) | NavAreaBit(4) | NavAreaBit(17));
    EXPECT_EQ(walker->agent().stoppingDistance, 0.2f);
    ASSERT_TRUE(walker->agent().SetDestination({10, 2.5f, 0}));
    bool climbed = false;
    // 600 frames are 10 s; the 13 m to the loft's centre take about 5.4 s at 2.4 m/s.
    for (int frame = 0; frame < 600; ++frame) {
        engine_.Step(kFrame);
        // Collected on every frame, since the agent is off the link again by the time the loop
        // ends.
        climbed |= walker->agent().isOnOffMeshLink();
    }
    EXPECT_TRUE(climbed);
    // The agent halts at its stopping distance, so 0.2 m remain and not zero.
    EXPECT_NEAR(walker->agent().remainingDistance(), 0.2f, 1e-3f);
    EXPECT_NEAR(walker->transform()->position().y, 2.5f, 0.03f);
}

} // namespace
} // namespace engine
