// The memory tiles (block while a wrong pair waits, 0.5 s) and the memory box's caps (a new
// attempt may start meanwhile, 0.3 s).
#include "game/puzzles/PairMatcher.h"

#include <gtest/gtest.h>

namespace {

using Kind = PairMatcher::Opened::Kind;
// Opens pieces two at a time, compares their kinds and closes a wrong pair after a delay. Time
// moves only through Advance, which returns the pairs it has just closed, so the tests need no
// engine. In the list below, pieces 0 and 2, 1 and 3, and 4 and 5 belong together.
const std::vector<int> kKinds{0, 1, 0, 1, 2, 2};

TEST(PairMatcherTest, TilesBlockWhileAWrongPairWaitsToClose) {
    PairMatcher tiles(kKinds, {PairMatcher::Blocking::WhileJudging, 0.5f});
    EXPECT_EQ(tiles.Open(0).kind, Kind::First);
    EXPECT_EQ(tiles.Open(0).kind, Kind::Ignored) << "an open tile";
    EXPECT_EQ(tiles.Open(1).kind, Kind::Mismatched);
    EXPECT_EQ(tiles.Open(4).kind, Kind::Ignored) << "a tap while judging";
    EXPECT_TRUE(tiles.Advance(0.4f).empty());
    // The waits add up over calls: 0.4 s and 0.1 s make the full 0.5 s.
    EXPECT_EQ(tiles.Advance(0.1f), (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_FALSE(tiles.IsOpen(0));
    EXPECT_EQ(tiles.Open(4).kind, Kind::First);
    const auto matched = tiles.Open(5);
    EXPECT_EQ(matched.kind, Kind::Matched);
    EXPECT_FALSE(matched.allMatched);
    EXPECT_TRUE(tiles.Advance(10).empty()) << "a right pair stays open";
    tiles.Open(0);
    tiles.Open(2);
    tiles.Open(1);
    // Pieces 4 and 5 were matched above and 0 and 2 just now, so this third pair completes the
    // set.
    EXPECT_TRUE(tiles.Open(3).allMatched);
}

TEST(PairMatcherTest, CapsLetANewAttemptStartWhileAWrongPairWaits) {
    PairMatcher caps(kKinds, {PairMatcher::Blocking::Never, 0.3f});
    caps.Open(0);
    caps.Open(1);
    EXPECT_EQ(caps.Open(1).kind, Kind::Ignored) << "a cap still up cannot be raised again";
    EXPECT_EQ(caps.Open(4).kind, Kind::First);
    EXPECT_EQ(caps.Advance(0.2f).size(), 0u);
    EXPECT_EQ(caps.Open(3).kind, Kind::Mismatched);
    EXPECT_EQ(caps.Advance(0.1f), (std::vector<std::pair<int, int>>{{0, 1}}));
    // Each wrong pair has its own wait, counted from its second cap: 4 and 3 had waited 0.1 s when
    // the first pair closed, and 0.2 s more makes 0.3 s.
    EXPECT_EQ(caps.Advance(0.2f), (std::vector<std::pair<int, int>>{{4, 3}}));
}

TEST(PairMatcherTest, ASkipDuringTheWaitKeepsEveryPieceOpen) {
    PairMatcher tiles(kKinds, {PairMatcher::Blocking::WhileJudging, 0.5f});
    tiles.Open(0);
    tiles.Open(1);
    // Matches every piece, including the wrong pair still waiting to close.
    tiles.MatchAll();
    EXPECT_TRUE(tiles.Advance(1).empty()) << "the pending close is void";
    EXPECT_TRUE(tiles.allMatched());
    for (int i = 0; i < tiles.pieces(); ++i)
        EXPECT_TRUE(tiles.IsOpen(i) && tiles.IsMatched(i));
    EXPECT_EQ(tiles.Open(2).kind, Kind::Ignored);
}

} // namespace
