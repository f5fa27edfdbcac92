#include "game/puzzles/StateSearch.h"

#include "game/puzzles/Permutations.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The arrow row: three bars pointing right, a gap, three pointing left.  A bar steps into the
// gap ahead of it or jumps one bar to reach it; it never moves against its arrow.
std::vector<std::pair<int, std::string>> ArrowMoves(const std::string& row) {
    std::vector<std::pair<int, std::string>> moves;
    const int gap = static_cast<int>(row.find('_'));
    for (int from = 0; from < static_cast<int>(row.size()); ++from) {
        const int ahead = row[static_cast<size_t>(from)] == 'R'   ? 1
                          : row[static_cast<size_t>(from)] == 'L' ? -1
                                                                  : 0;
        if (ahead != 0 && (gap == from + ahead || gap == from + 2 * ahead)) {
            std::string next = row;
            std::swap(next[static_cast<size_t>(from)], next[static_cast<size_t>(gap)]);
            moves.emplace_back(from, next);
        }
    }
    return moves;
}

TEST(StateSearchTest, FindsTheFewestMoves) {
    const auto solved = [](const std::string& row) { return row == "LLL_RRR"; };
    const auto result = SearchMoves<std::string, int>("RRR_LLL", ArrowMoves, solved);
    ASSERT_TRUE(result.solved);
    EXPECT_EQ(result.moves.size(), 15u);
    std::string row = "RRR_LLL";
    for (int from : result.moves) {
        const auto options = ArrowMoves(row);
        const auto it =
            std::find_if(options.begin(), options.end(), [&](const auto& m) { return m.first == from; });
        ASSERT_NE(it, options.end()) << "every move is legal where it is made";
        row = it->second;
    }
    EXPECT_EQ(row, "LLL_RRR");

    const auto none = SearchMoves<std::string, int>("LLL_RRR", ArrowMoves, solved);
    EXPECT_TRUE(none.solved);
    EXPECT_TRUE(none.moves.empty()) << "a solved start needs no move";
}

// Gears on a ring of six linked fields can only turn round it, so two gears swapped are out of
// reach: the search says so after seeing every state, and a cap makes it say it stopped short.
TEST(StateSearchTest, TellsAnImpossibleStartFromOneItGaveUpOn) {
    const LinkedFields ring{{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}}};
    using Fields = std::vector<int>; // gear ids by field, 5 is the hole
    struct Hash {
        size_t operator()(const Fields& f) const {
            size_t h = 0;
            for (int g : f)
                h = h * 7 + static_cast<size_t>(g);
            return h;
        }
    };
    const auto next = [&](const Fields& at) {
        std::vector<std::pair<int, Fields>> moves;
        const int hole = static_cast<int>(std::find(at.begin(), at.end(), 5) - at.begin());
        for (int from = 0; from < 6; ++from) {
            Fields moved = at;
            int h = hole;
            if (ring.SlideIntoHole(moved, h, from))
                moves.emplace_back(from, moved);
        }
        return moves;
    };
    const auto home = [](const Fields& at) { return at == Fields{0, 1, 2, 3, 4, 5}; };

    const auto turned = SearchMoves<Fields, int, Hash>({1, 2, 3, 4, 0, 5}, next, home);
    EXPECT_TRUE(turned.solved);
    const auto swapped = SearchMoves<Fields, int, Hash>({1, 0, 2, 3, 4, 5}, next, home);
    EXPECT_FALSE(swapped.solved);
    EXPECT_FALSE(swapped.cutShort);
    EXPECT_EQ(swapped.statesSeen, 30u) << "five rotations of the gears times six hole places";
    const auto capped = SearchMoves<Fields, int, Hash>({1, 0, 2, 3, 4, 5}, next, home, 10);
    EXPECT_FALSE(capped.solved);
    EXPECT_TRUE(capped.cutShort);
}

} // namespace
