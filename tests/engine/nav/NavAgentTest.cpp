/*
 * Walks agents over small hand-built levels and checks their routes, speed, braking, turning and
 * state flags. A test builds the fixture's mesh first and then makes an agent that points to it.
 * SetDestination accepts or refuses a target and leaves the path pending; the next Step plans it
 * and starts the walk. StepUntil drives the frames, and its condition often doubles as a check on
 * every frame. Later calls change the mask, speed, position or mesh in mid-walk to see how the
 * agent recovers.
 */
#include "engine/nav/NavAgent.h"

#include "NavTestLevel.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace engine {
namespace {

using navtest::Arrived;
using navtest::Block;
using navtest::DistanceToRect;
using navtest::kFrame;
using navtest::Slab;
using navtest::StepUntil;

// Matches the footprint of the area 3 slab in BuildPatchFloor; height is ignored.
bool InPatch(const glm::vec3& p) {
    return std::abs(p.x) < 2.0f && std::abs(p.z) < 3.0f;
}

class NavAgentTest : public ::testing::Test {
protected:
    void Build(const std::vector<NavSourceMesh>& sources, const std::vector<NavOffMeshLink>& links = {}) {
        // A failed ASSERT leaves only this helper, so the calling test runs on with whatever mesh
        // there is.
        ASSERT_TRUE(mesh.Build(sources, links));
    }
    NavAgent MakeAgent(const glm::vec3& at) {
        NavAgent agent(&mesh);
        // At 2 m/s and 8 m/s^2 an agent needs 0.25 s and 0.25 m to reach full speed. At full speed
        // that stretch takes 0.125 s, so starting and braking lose 0.125 s each.
        agent.speed = 2.0f;
        agent.acceleration = 8.0f;
        agent.SetPosition(at);
        return agent;
    }
    // Four slabs of area 0 frame a 4 x 6 m patch of area 3 in the middle. The straight line along
    // z = 0 crosses the patch, and the way round it stays on area 0.
    void BuildPatchFloor() {
        Build({Slab(-10, -10, -2, 10, 0, 0), Slab(2, -10, 10, 10, 0, 0), Slab(-2, -10, 2, -3, 0, 0),
               Slab(-2, 3, 2, 10, 0, 0), Slab(-2, -3, 2, 3, 0, 3)});
    }

    // Agents keep its address, so it has to outlive them, and a rebuild happens in place under a
    // living agent.
    NavMesh mesh;
};

TEST_F(NavAgentTest, WalksAroundAnObstacleAtItsSpeed) {
    Build({Slab(-10, -10, 10, 10, 0, 0), Block(-6, -0.5f, 6, 0.5f)});
    NavAgent agent = MakeAgent({0, 0, -5});
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    // Accepting the target does not plan anything yet; that is left to the next Step.
    EXPECT_TRUE(agent.pathPending());
    // Asked of the same mesh, so the expected time follows the real detour and not the straight 10
    // m.
    const float pathLength = mesh.FindPath({0, 0, -5}, {0, 0, 5}).Length();

    float maxSpeed = 0.0f;
    const float seconds = StepUntil(
        agent,
        [&] {
            const glm::vec3 p = agent.position();
            // Corners of the walkable border are cut a little, never by much.
            EXPECT_GT(DistanceToRect(p, -6, -0.5f, 6, 0.5f), 0.35f) << "at the wall at " << p.x << "," << p.z;
            maxSpeed = std::max(maxSpeed, glm::length(agent.velocity()));
            return Arrived(agent);
        },
        30.0f);
    EXPECT_FALSE(agent.pathPending());
    EXPECT_NEAR(glm::distance(agent.position(), glm::vec3(0, 0, 5)), 0.0f, 0.03f);
    EXPECT_NEAR(maxSpeed, 2.0f, 1e-3f);
    // Speeding up and braking at 8 m/s^2 costs a quarter of a second over walking at full speed.
    EXPECT_NEAR(seconds, pathLength / 2.0f + 0.25f, 0.1f);
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
}

TEST_F(NavAgentTest, BrakesToRestAtTheStoppingDistance) {
    Build({Slab(-10, -10, 10, 10, 0, 0)});
    NavAgent agent = MakeAgent({-8, 0, 0});
    agent.stoppingDistance = 1.5f;
    agent.SetDestination({8, 0, 0});
    float previousSpeed = 0.0f;
    StepUntil(
        agent,
        [&] {
            const float speed = glm::length(agent.velocity());
            // Limits only the gain in speed; slowing down gives a negative difference and always
            // passes.
            EXPECT_LE(speed - previousSpeed, agent.acceleration * kFrame + 1e-4f);
            previousSpeed = speed;
            // Until the path is planned, the remaining distance does not yet describe this walk.
            if (!agent.pathPending()) {
                EXPECT_GE(agent.remainingDistance(), agent.stoppingDistance);
            }
            return Arrived(agent);
        },
        20.0f);
    // Exact on purpose: the agent must land on the stopping distance and not creep towards it.
    // From 8 that leaves it at x = 6.5.
    EXPECT_EQ(agent.remainingDistance(), 1.5f);
    EXPECT_NEAR(agent.position().x, 6.5f, 1e-3f);
    EXPECT_EQ(agent.desiredVelocity(), glm::vec3(0.0f));
}

TEST_F(NavAgentTest, KeepsToTheHeightOfASlope) {
    // Flat from x = -10 to 0, then rising 2 m over the next 10 m.
    NavSourceMesh ramp;
    ramp.vertices = {{0, 0, -5}, {10, 2, -5}, {10, 2, 5}, {0, 0, 5}};
    ramp.indices = {0, 1, 2, 0, 2, 3};
    Build({Slab(-10, -5, 0, 5, 0, 0), ramp});
    NavAgent agent = MakeAgent({-8, 0, 0});
    // The slope rises 0.2 per metre, so the floor at x = 8 is 1.6 high.
    agent.SetDestination({8, 1.6f, 0});
    StepUntil(
        agent,
        [&] {
            const glm::vec3 p = agent.position();
            EXPECT_NEAR(p.y, std::max(0.0f, p.x * 0.2f), 0.05f) << "at x " << p.x;
            return Arrived(agent);
        },
        20.0f);
    EXPECT_NEAR(agent.position().x, 8.0f, 1e-3f);
}

TEST_F(NavAgentTest, MaskDecidesTheRouteAndAChangeMidWalkReplans) {
    BuildPatchFloor();
    struct Case {
        uint32_t mask;
        bool crossesPatch;
    };
    // Both runs share start and target, so only the mask can change the route. Without area 3 the
    // agent has to go round, past z = 3 or z = -3.
    for (const Case c : {Case{NavAreaBit(0) | NavAreaBit(3), true}, Case{NavAreaBit(0), false}}) {
        NavAgent agent = MakeAgent({-6, 0, 0});
        agent.SetAreaMask(c.mask);
        agent.SetDestination({6, 0, 0});
        bool crossed = false;
        StepUntil(
            agent,
            [&] {
                crossed |= InPatch(agent.position());
                return Arrived(agent);
            },
            30.0f);
        EXPECT_EQ(crossed, c.crossesPatch) << "mask " << c.mask;
        EXPECT_NEAR(agent.position().x, 6.0f, 1e-3f);
    }

    NavAgent agent = MakeAgent({-6, 0, 0});
    agent.SetAreaMask(NavAreaBit(0) | NavAreaBit(3));
    agent.SetDestination({6, 0, 0});
    // Stops short of the patch, which begins at x = -2, so that the route can still be changed.
    StepUntil(
        agent, [&] { return agent.position().x > -3.5f; }, 10.0f);
    const float before = agent.remainingDistance();
    // A new mask makes the current path stale at once, but the old distance is replaced only when
    // Step plans again.
    agent.SetAreaMask(NavAreaBit(0));
    EXPECT_TRUE(agent.pathPending());
    agent.Step(kFrame);
    EXPECT_FALSE(agent.pathPending());
    // About 9.5 m were left straight ahead. Round the patch corner it is at least 3.35 + 4 + 5 =
    // 12.35 m, so a margin of one metre tells the two routes apart.
    EXPECT_GT(agent.remainingDistance(), before + 1.0f);
    bool crossed = false;
    StepUntil(
        agent,
        [&] {
            crossed |= InPatch(agent.position());
            return Arrived(agent);
        },
        30.0f);
    EXPECT_FALSE(crossed);
    EXPECT_NEAR(agent.position().x, 6.0f, 1e-3f);
}

TEST_F(NavAgentTest, TraversesAnOffMeshLinkAtItsSpeedAndReportsIt) {
    // The link covers 4 m across and 3 m up, so it is 5 m long and climbs 0.75 per metre of x.
    const NavOffMeshLink ladder{.start = {-1, 0, 0}, .end = {3, 3, 0}, .radius = 0.5f, .area = 2};
    // The floors are 2 m apart and 3 m different in height, so the link is the only way across.
    Build({Slab(-6, -5, 0, 5, 0, 0), Slab(2, -5, 8, 5, 3, 0)}, {ladder});
    NavAgent agent = MakeAgent({-4, 0, 0});
    agent.SetDestination({6, 3, 0});

    int framesOnLink = 0;
    float linkSpeed = 0.0f;
    StepUntil(
        agent,
        [&] {
            if (agent.isOnOffMeshLink()) {
                ++framesOnLink;
                linkSpeed = glm::length(agent.velocity());
                const glm::vec3 p = agent.position();
                EXPECT_NEAR(p.y, (p.x + 1.0f) * 0.75f, 0.03f) << "off the line of the link";
            }
            return Arrived(agent);
        },
        30.0f);
    // 5 m at 2 m/s is 2.5 s; the two frames of slack allow for getting on and off between frames.
    EXPECT_NEAR(framesOnLink * kFrame, 5.0f / agent.speed, 2 * kFrame);
    EXPECT_NEAR(linkSpeed, agent.speed, 1e-3f);
    EXPECT_FALSE(agent.isOnOffMeshLink());
    EXPECT_NEAR(glm::distance(agent.position(), glm::vec3(6, 3, 0)), 0.0f, 0.03f);
}

TEST_F(NavAgentTest, SpeedChangedOnALinkAppliesAtOnce) {
    const NavOffMeshLink ladder{.start = {-1, 0, 0}, .end = {3, 3, 0}, .radius = 0.5f};
    Build({Slab(-6, -5, 0, 5, 0, 0), Slab(2, -5, 8, 5, 3, 0)}, {ladder});
    NavAgent agent = MakeAgent({-4, 0, 0});
    agent.SetDestination({6, 3, 0});
    StepUntil(
        agent, [&] { return agent.isOnOffMeshLink(); }, 10.0f);
    ASSERT_TRUE(agent.isOnOffMeshLink());
    // The change comes right after the agent has stepped on, so nearly the whole link is crossed
    // at the new speed: 10 s instead of 2.5 s.
    agent.speed = 0.5f;
    const float seconds = StepUntil(
        agent, [&] { return !agent.isOnOffMeshLink(); }, 20.0f);
    EXPECT_NEAR(seconds, 5.0f / 0.5f, 0.1f);
}

TEST_F(NavAgentTest, WarpPutsTheAgentOnTheMesh) {
    Build({Slab(-10, -10, 10, 10, 0, 0), Block(-6, -0.5f, 6, 0.5f)});
    NavAgent agent = MakeAgent({0, 0, -5});
    agent.stoppingDistance = 0.5f;
    agent.SetDestination({0, 0, 5});
    // Leaves the agent halfway round the block with a path in progress, so that a refused warp has
    // something to preserve.
    StepUntil(
        agent, [&] { return agent.remainingDistance() > 0.0f && agent.position().x > 2.0f; }, 10.0f);

    // There is no mesh near the target, so the warp is refused and the agent stays where it was.
    EXPECT_FALSE(agent.Warp({50, 0, 50}));
    EXPECT_GT(agent.position().x, 2.0f);

    // The target hangs 0.8 m above the floor; the warp drops it onto the surface and clears the
    // velocity.
    ASSERT_TRUE(agent.Warp({3, 0.8f, 3}));
    EXPECT_NEAR(agent.position().y, 0.0f, 0.03f);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));

    // The remaining distance must be right straight after the warp, with no Step in between.
    ASSERT_TRUE(agent.Warp(agent.destination()));
    EXPECT_LE(agent.remainingDistance(), 0.1f * agent.stoppingDistance);
    EXPECT_FALSE(agent.pathPending());
}

TEST_F(NavAgentTest, MovingByHandSnapsToTheMeshAndUpdatesTheRemainingDistance) {
    // The second floor lies 10 m away and 5 m higher, with no link, so only a direct placement can
    // reach it.
    Build({Slab(-10, -10, 10, 10, 0, 0), Slab(20, -10, 30, 10, 5, 0)});
    NavAgent agent = MakeAgent({-5, 0, 0});
    agent.stoppingDistance = 1.0f;
    agent.SetDestination({5, 0, 0});
    StepUntil(
        agent, [&] { return Arrived(agent); }, 20.0f);
    ASSERT_NEAR(agent.remainingDistance(), 1.0f, 1e-4f);

    // The final slide is done by hand while the agent stands stopped.
    agent.Stop();
    for (int i = 0; i < 10; ++i) {
        // Ten moves of 0.095 cover 0.95 of the last metre, which leaves 0.05. The lift of 0.3 is
        // dropped each time, or it would add up to 3 m.
        agent.SetPosition(agent.position() + glm::vec3(0.095f, 0.3f, 0));
        agent.Step(kFrame);
    }
    EXPECT_NEAR(agent.remainingDistance(), 0.05f, 1e-3f);
    EXPECT_NEAR(agent.position().y, 0.0f, 0.03f);

    // A hand move past the edge stays on the surface; one onto another floor jumps there.
    agent.SetPosition({12, 0, 0});
    // The floor ends at x = 10, but the walkable surface stops about half a metre before its edge.
    EXPECT_NEAR(agent.position().x, 9.5f, 0.05f);
    agent.SetPosition({25, 5, 0});
    EXPECT_NEAR(glm::distance(agent.position(), glm::vec3(25, 5, 0)), 0.0f, 0.03f);
    EXPECT_TRUE(agent.isOnNavMesh());
}

TEST_F(NavAgentTest, RebuildingTheMeshReattachesTheAgentAndItWalksOn) {
    const std::vector<NavSourceMesh> open = {Slab(-10, -10, 10, 10, 0, 0)};
    Build(open);
    NavAgent agent = MakeAgent({-8, 0, 0});
    agent.SetDestination({8, 0, 0});
    StepUntil(
        agent, [&] { return agent.position().x > -4.0f; }, 10.0f);

    // The rebuilt floor has a block in the way.
    Build({open[0], Block(-1, -3, 1, 3)});
    // A rebuild detaches the agent from its old place on the mesh until the next Step finds a new
    // one.
    EXPECT_FALSE(agent.isOnNavMesh());
    agent.Step(kFrame);
    EXPECT_TRUE(agent.isOnNavMesh());
    // No new SetDestination is needed: the agent kept its target and plans round the block by
    // itself.
    StepUntil(
        agent,
        [&] {
            EXPECT_GT(DistanceToRect(agent.position(), -1, -3, 1, 3), 0.35f);
            return Arrived(agent);
        },
        20.0f);
    EXPECT_NEAR(agent.position().x, 8.0f, 1e-3f);

    // With an empty mesh there is nothing to attach to, so Step leaves the agent off the mesh and
    // new targets are refused.
    mesh.Clear();
    agent.Step(kFrame);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
}

TEST_F(NavAgentTest, PendingStoppedAndDisabledStates) {
    Build({Slab(-10, -10, 10, 10, 0, 0)});
    NavAgent agent = MakeAgent({-5, 0, 0});
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    // A refused target must not leave a path pending.
    EXPECT_FALSE(agent.SetDestination({50, 0, 0}));
    EXPECT_FALSE(agent.pathPending());
    // NaN makes ordinary comparisons false and can slip through range checks, so every way in is
    // tried with it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(agent.SetDestination({nan, 0, 0}));
    EXPECT_FALSE(agent.Warp({0, nan, 0}));
    // SetPosition is called here without a result to look at, so the unchanged position is the
    // proof that NaN was ignored.
    agent.SetPosition({0, 0, nan});
    EXPECT_NEAR(agent.position().x, -5.0f, 1e-4f);

    // The target is 0.4 m above the floor, and the stored destination is the point on the surface.
    ASSERT_TRUE(agent.SetDestination({5, 0.4f, 0}));
    EXPECT_TRUE(agent.pathPending());
    EXPECT_NEAR(agent.destination().y, 0.0f, 0.03f);
    agent.Step(kFrame);
    EXPECT_FALSE(agent.pathPending());
    EXPECT_NEAR(agent.remainingDistance(), 10.0f, 0.05f);

    agent.Stop();
    // Taken directly after Stop: the agent must hold still at once and not roll on while braking.
    const glm::vec3 held = agent.position();
    for (int i = 0; i < 30; ++i)
        agent.Step(kFrame);
    EXPECT_EQ(agent.position(), held);
    EXPECT_EQ(agent.desiredVelocity(), glm::vec3(0.0f));
    // The path outlives the stop, so walking goes on without a new target.
    agent.Resume();
    agent.Step(kFrame);
    EXPECT_GT(agent.position().x, held.x);

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    // While disabled, the agent takes the position as given, 1.5 m above the floor, and Step
    // leaves it alone.
    agent.SetPosition({0, 1.5f, 4});
    agent.Step(kFrame);
    EXPECT_EQ(agent.position(), glm::vec3(0, 1.5f, 4));
    // Enabling it again snaps it down to the mesh, but the earlier path is gone.
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.position().y, 0.0f, 0.03f);
    EXPECT_FALSE(agent.hasPath());
}

TEST_F(NavAgentTest, TurnsTowardsItsMotionAtItsAngularSpeed) {
    Build({Slab(-10, -10, 10, 10, 0, 0)});
    NavAgent agent = MakeAgent({-5, 0, 0});
    agent.angularSpeed = 90.0f;
    agent.SetDestination({5, 0, 0}); // along +X: yaw 90
    agent.Step(kFrame);
    for (int i = 0; i < 30; ++i)
        agent.Step(kFrame);
    // Turning starts in the very first Step, so 31 frames count: 30 of them make 45 degrees at 90
    // per second, and one more is added.
    EXPECT_NEAR(agent.yaw(), 45.0f + 90.0f * kFrame, 0.01f);
    StepUntil(
        agent, [&] { return Arrived(agent); }, 20.0f);
    // The turn ends at the direction of travel and does not swing past it.
    EXPECT_NEAR(agent.yaw(), 90.0f, 1e-3f);

    // The walk back heads along -X, so a yaw that stays at 90 shows that rotation is left alone.
    agent.updateRotation = false;
    agent.SetDestination({-5, 0, 0});
    StepUntil(
        agent, [&] { return Arrived(agent); }, 20.0f);
    EXPECT_NEAR(agent.yaw(), 90.0f, 1e-3f);
}

TEST_F(NavAgentTest, RunsAreDeterministic) {
    const NavOffMeshLink ladder{.start = {-1, 0, 0}, .end = {3, 3, 0}, .radius = 0.5f};
    Build({Slab(-6, -5, 0, 5, 0, 0), Slab(2, -5, 8, 5, 3, 0), Block(-4, -1, -3, 1)}, {ladder});
    // Makes a fresh agent for each run on the same mesh, so nothing carries over between runs
    // except the mesh.
    auto run = [&] {
        NavAgent agent = MakeAgent({-5, 0, 0});
        agent.stoppingDistance = 0.3f;
        agent.SetDestination({6, 3, 2});
        std::vector<glm::vec3> trace;
        for (int i = 0; i < 600; ++i) {
            agent.Step(kFrame);
            trace.push_back(agent.position());
            // A new target in mid-walk makes replanning part of the comparison.
            if (i == 100)
                agent.SetDestination({7, 3, -3});
        }
        return trace;
    };
    const auto first = run();
    // Compares all 600 positions for exact equality, without tolerance.
    EXPECT_EQ(first, run());
    // The upper floor is at 3, so this proves that the trace includes the climb over the link.
    EXPECT_GT(first.back().y, 2.9f);
}

} // namespace
} // namespace engine
