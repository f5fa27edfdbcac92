// The stone cube wall as shipped: every start its draw can produce is solvable, and the search
// finds the fewest presses a playthrough can replay.
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "game/levels/level01/StoneCube.h"
#include "game/levels/level01/StoneView.h"
#include "game/puzzles/StateSearch.h"
#include "tests/game/levels/ShippedScene.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>

namespace {

// Two bits a cube: its quarter turns.
using Wall = uint32_t;
int TurnsOf(Wall wall, size_t cube) {
    return static_cast<int>((wall >> (2 * cube)) & 3u);
}
Wall Pressed(Wall wall, size_t cube) {
    const Wall turned = static_cast<Wall>((TurnsOf(wall, cube) + 1) % StoneCube::TURNS);
    return (wall & ~(Wall{3} << (2 * cube))) | (turned << (2 * cube));
}

TEST(StoneWallSearchTest, EveryStartTheDrawCanProduceIsSolvable) {
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    std::string error;
    ASSERT_TRUE(LoadShippedChapter(engine, scene, &error)) << error;
    StoneView* wall = LastInScene<StoneView>(*scene);
    ASSERT_TRUE(wall);
    ASSERT_EQ(wall->seed, 0) << "the shipped wall draws afresh each run";
    std::vector<StoneCube*> cubes;
    for (const auto& ref : wall->stones)
        cubes.push_back(ref.get());
    ASSERT_EQ(cubes.size(), 8u);

    // The starts are whatever the puzzle's own draw gives over many runs' seeds.
    std::set<Wall> starts;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        engine::Application::PinRandomSeed(seed);
        wall->Init();
        Wall start = 0;
        for (size_t i = 0; i < cubes.size(); ++i)
            start |= static_cast<Wall>(cubes[i]->state) << (2 * i);
        starts.insert(start);
    }
    EXPECT_EQ(starts.size(), 128u) << "seven cubes drawn one or two turns, the eighth fixed";

    const auto next = [&](const Wall& at) {
        std::vector<std::pair<size_t, Wall>> moves;
        for (size_t i = 0; i < cubes.size(); ++i)
            moves.emplace_back(i, Pressed(at, i));
        return moves;
    };
    const auto solved = [&](const Wall& at) {
        for (size_t i = 0; i < cubes.size(); ++i)
            if (TurnsOf(at, i) != 0 && TurnsOf(at, i) != cubes[i]->alternativeState)
                return false;
        return true;
    };
    size_t longest = 0;
    for (Wall start : starts) {
        const auto result = SearchMoves<Wall, size_t>(start, next, solved);
        ASSERT_TRUE(result.solved) << std::hex << start;
        // Replaying the moves on the real cubes' rule lands on a solved wall.
        Wall replay = start;
        for (size_t cube : result.moves)
            replay = Pressed(replay, cube);
        EXPECT_TRUE(solved(replay));
        longest = std::max(longest, result.moves.size());
    }
    EXPECT_LE(longest, 3u * cubes.size()) << "no start needs more than three presses a cube";
}

} // namespace
