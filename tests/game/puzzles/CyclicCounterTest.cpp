// The counter behind the number wheels, the stone, colour and lock cubes, the box drawer's dials
// and the desk's symbol strips.
#include "game/puzzles/CyclicCounter.h"

#include "PuzzleFixture.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using engine::Vec3;

// Counts round a fixed number of states and moves a part to the pose of each. The counter works on
// the state and busy flag of its owner, so a test can set the state itself and call Show to pose
// the part at once. Press starts a timed step that the engine's frames carry on, and onSettled
// reports its end. The step after the last state heads for a pose one past the range, then state
// and part snap back to the first.
struct Dial {
    int state = 0;
    bool busy = false;
    int settled = 0;
    CyclicCounter turns;
    engine::Transform* part;
    explicit Dial(CyclicCounter::Settings settings)
        : turns(state, busy, settings), part(engine::GameObject::Create("Dial")->transform()) {
        // The callback holds this, and turns works on this object's own state and busy, so a Dial
        // must not be copied or moved.
        turns.onSettled = [this] { ++settled; };
    }
};

// A quaternion and its negative are the same rotation, hence the absolute value. The tolerance
// lets through about half a degree.
bool SameTurn(engine::Transform* part, Vec3 euler) {
    return std::abs(glm::dot(part->localRotation(), engine::QuatFromEuler(euler))) > 1 - 1e-5f;
}

using CyclicCounterTest = PuzzleFixture;

TEST_F(CyclicCounterTest, EachPressStepsOnceAndTheLastStepComesRoundToRest) {
    // A quarter-turn cube: four presses, each told once it has settled, the fourth back at rest.
    Dial cube({.count = 4, .turnTime = 0.4f, .ease = engine::Ease::OutBack});
    const struct {
        int state;
        Vec3 pose;
    } after[] = {{1, {0, 0, 90}}, {2, {0, 0, 180}}, {3, {0, 0, 270}}, {0, {0, 0, 0}}};
    for (const auto& expected : after) {
        EXPECT_TRUE(cube.turns.Press(cube.part));
        // 0.2 s is half way through the 0.4 s turn, and the 0.25 s further down carries it just
        // past the end.
        StepSeconds(0.2f);
        EXPECT_TRUE(cube.busy);
        EXPECT_FALSE(cube.turns.Press(cube.part)) << "a press while turning is dropped, not queued";
        StepSeconds(0.25f);
        EXPECT_FALSE(cube.busy);
        EXPECT_EQ(cube.state, expected.state);
        EXPECT_TRUE(SameTurn(cube.part, expected.pose)) << expected.state;
    }
    EXPECT_EQ(cube.settled, 4);
    // Compared exactly, since SameTurn would also accept a part left at 360 degrees, whose
    // quaternion is the negative of the one at rest.
    EXPECT_EQ(cube.part->localRotation(), engine::Quat(1, 0, 0, 0)) << "the wrap snaps exactly to rest";
}

TEST_F(CyclicCounterTest, TheWrapTurnsOnwardsBeforeItSnaps) {
    // A ten-digit wheel at 9 turns on towards 10's pose (53 + 357.5), not back to 0.
    Dial wheel({.count = 10, .turnTime = 0.2f, .pose = {.origin = {0, 0, 53}, .step = {0, 0, 35.75f}}});
    wheel.state = 9;
    wheel.turns.Show(wheel.part);
    wheel.turns.Press(wheel.part);
    EXPECT_EQ(wheel.state, 10) << "the state reads one past the last while it turns";
    Step(5);
    const float midway = wheel.part->localEulerAngles().z;
    // State 9 stands at 53 + 9 * 35.75 = 374.75 degrees and the turn heads for 410.5, which read
    // as 14.75 and 50.5 once a full circle is taken off. A wheel running back to 53 would be
    // outside this range.
    EXPECT_GT(midway, 374.75f - 360);
    EXPECT_LT(midway, 410.5f - 360);
    StepSeconds(0.2f);
    EXPECT_EQ(wheel.state, 0);
    EXPECT_NEAR(wheel.part->localEulerAngles().z, 53, 1e-3f);
}

TEST_F(CyclicCounterTest, AStripSlidesThroughItsStepsAndDropsBackHome) {
    Dial strip({.count = 9,
                .turnTime = 0.4f,
                .pose = {.channel = CyclicPose::Channel::LocalPosition,
                         .origin = {0, 1, 0},
                         .step = {0, 0.04f, 0}}});
    strip.state = 8;
    strip.turns.Show(strip.part);
    strip.turns.Press(strip.part);
    StepSeconds(0.2f);
    // The strip starts from 1 + 8 * 0.04 = 1.32, so a greater height means that it climbs on
    // instead of dropping straight home.
    EXPECT_GT(strip.part->localPosition().y, 1.32f) << "climbing to the ninth step";
    StepSeconds(0.25f);
    EXPECT_EQ(strip.state, 0);
    EXPECT_EQ(strip.part->localPosition(), Vec3(0, 1, 0));
}

TEST_F(CyclicCounterTest, ANewTurnReplacesOneStillRunning) {
    // A skip bought while the player's turn plays: one settled report, at the skip's state.
    Dial cube({.count = 4, .turnTime = 0.4f});
    cube.state = 2;
    cube.turns.Show(cube.part);
    cube.turns.Press(cube.part);
    StepSeconds(0.1f);
    cube.state = 0;
    cube.turns.Turn(cube.part, 0.8f);
    StepSeconds(0.5f);
    EXPECT_TRUE(cube.busy) << "waiting out the skip's delay";
    // By now 0.6 s have passed since the press. The first turn would have settled after 0.4 s, so
    // a count of 0 shows that it was dropped.
    EXPECT_EQ(cube.settled, 0);
    // 1.3 s after the skip, its delay of 0.8 s and turn of 0.4 s are both over.
    StepSeconds(0.8f);
    EXPECT_EQ(cube.settled, 1);
    EXPECT_FALSE(cube.busy);
    EXPECT_TRUE(SameTurn(cube.part, {0, 0, 0}));
}

TEST_F(CyclicCounterTest, StatesSetOutsideTheRangeAreTakenRound) {
    Dial cube({.count = 4});
    // -1 has to come out as 3, where a plain remainder would stay negative. Show also writes the
    // wrapped number back into the owner's state.
    for (const auto& [set, shown] : {std::pair{5, 1}, {-1, 3}, {8, 0}}) {
        cube.state = set;
        cube.turns.Show(cube.part);
        EXPECT_EQ(cube.state, shown) << set;
        EXPECT_TRUE(SameTurn(cube.part, {0, 0, 90.0f * static_cast<float>(shown)})) << set;
    }
}

} // namespace
