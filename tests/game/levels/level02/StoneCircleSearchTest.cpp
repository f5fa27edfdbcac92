// The stone circle as shipped: its rings' start turns and gearing, read from the level file, reach
// every ring home, and the search gives the fewest presses the playthrough replays.
#include "engine/core/Engine.h"
#include "game/levels/level02/PuzzleCircleView.h"
#include "game/levels/level02/StoneCircle.h"
#include "game/puzzles/StateSearch.h"
#include "tests/game/levels/ShippedScene.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// Two bits a ring: its quarter turns.
using Circle = uint32_t;
int TurnsOf(Circle circle, size_t ring) {
    return static_cast<int>((circle >> (2 * ring)) & 3u);
}
Circle Turned(Circle circle, size_t ring) {
    const Circle turned = static_cast<Circle>((TurnsOf(circle, ring) + 1) % StoneCircle::TURNS);
    return (circle & ~(Circle{3} << (2 * ring))) | (turned << (2 * ring));
}

TEST(StoneCircleSearchTest, TheShippedStartReachesEveryRingHome) {
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    std::string error;
    ASSERT_TRUE(LoadShippedChapter(engine, scene, &error)) << error;
    PuzzleCircleView* view = LastInScene<PuzzleCircleView>(*scene);
    ASSERT_TRUE(view);
    std::vector<StoneCircle*> rings;
    for (const auto& ref : view->circles)
        rings.push_back(ref.get());
    ASSERT_GE(rings.size(), 2u);
    ASSERT_TRUE(std::none_of(rings.begin(), rings.end(), [](StoneCircle* r) { return r == nullptr; }));

    // A press turns the ring and each ring geared to it, as the rings themselves do.
    std::vector<std::vector<size_t>> turns(rings.size());
    for (size_t i = 0; i < rings.size(); ++i) {
        turns[i].push_back(i);
        for (const auto& geared : rings[i]->connected) {
            const auto at = std::find(rings.begin(), rings.end(), geared.get());
            ASSERT_NE(at, rings.end()) << "ring " << i << " is geared to a ring outside the circle";
            turns[i].push_back(static_cast<size_t>(at - rings.begin()));
        }
    }
    Circle start = 0;
    for (size_t i = 0; i < rings.size(); ++i)
        start |= static_cast<Circle>(rings[i]->state) << (2 * i);
    ASSERT_NE(start, 0u) << "the circle does not start solved";

    const auto press = [&](Circle at, size_t ring) {
        for (size_t turned : turns[ring])
            at = Turned(at, turned);
        return at;
    };
    const auto result = SearchMoves<Circle, size_t>(
        start,
        [&](const Circle& at) {
            std::vector<std::pair<size_t, Circle>> next;
            for (size_t i = 0; i < rings.size(); ++i)
                next.emplace_back(i, press(at, i));
            return next;
        },
        [](const Circle& at) { return at == 0; });
    ASSERT_TRUE(result.solved);
    EXPECT_FALSE(result.cutShort);
    // The playthrough presses the outer ring three times, the inner once and the middle twice.
    std::vector<size_t> presses(rings.size());
    for (size_t ring : result.moves)
        ++presses[ring];
    EXPECT_EQ(presses, (std::vector<size_t>{3, 2, 1}));
}

} // namespace
