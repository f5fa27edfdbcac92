// Boards and rearrangements: the fuse board and lamp grid's neighbours, the chest lock's swaps,
// the gear fields' slide into the hole, the hex rotator's linked turntables.
#include "game/puzzles/Grid2D.h"
#include "game/puzzles/Permutations.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Grid2DTest, NeighboursStopAtTheEdges) {
    const Grid2D<int> lamps(5, 5);
    const struct {
        GridCell cell;
        size_t neighbours;
    } cases[] = {{{0, 0}, 2}, {{4, 4}, 2}, {{2, 0}, 3}, {{0, 3}, 3}, {{2, 2}, 4}, {{5, 0}, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(lamps.Neighbours(c.cell).size(), c.neighbours) << c.cell.x << "," << c.cell.y;
    const Grid2D<int> strip(6, 1);
    EXPECT_EQ(strip.Neighbours({0, 0}), (std::vector<GridCell>{{1, 0}}));
}

TEST(Grid2DTest, SwappedTilesCompareWithTheSolution) {
    // Rows are y: cell (x, y) is entry y * width + x.
    Grid2D<int> tiles(2, 2, std::vector<int>{1, 0, 2, 3});
    const Grid2D<int> correct(2, 2, std::vector<int>{0, 1, 2, 3});
    EXPECT_EQ((tiles[GridCell{1, 1}]), 3);
    EXPECT_FALSE(tiles == correct);
    EXPECT_FALSE(tiles.Swap({0, 0}, {2, 0})) << "off the board: nothing moves";
    EXPECT_NE(tiles, correct);
    EXPECT_TRUE(tiles.Swap({0, 0}, {1, 0}));
    EXPECT_EQ(tiles, correct);
    EXPECT_EQ(tiles.Find(2), (GridCell{0, 1}));
    EXPECT_EQ(tiles.Find(9), std::nullopt);
    EXPECT_EQ(Grid2D<int>(2, 2, std::vector<int>{7}).cells(), (std::vector<int>{7, 0, 0, 0}))
        << "short lists pad";
}

TEST(Grid2DTest, OnlyANeighbourOfTheHoleSlidesIntoIt) {
    constexpr int HOLE = -1;
    Grid2D<int> board(3, 2, std::vector<int>{0, 1, 2, 3, HOLE, 5});
    const struct {
        GridCell from;
        std::optional<GridCell> landed;
    } moves[] = {
        {{0, 0}, std::nullopt},                             // diagonal to the hole
        {{4, 1}, std::nullopt},                             // the hole itself
        {{-1, 1}, std::nullopt},                            // off the board
        {{1, 0}, GridCell{1, 1}}, {{1, 1}, GridCell{1, 0}}, // and straight back
    };
    for (const auto& m : moves)
        EXPECT_EQ(board.SlideIntoHole(m.from, HOLE), m.landed) << m.from.x << "," << m.from.y;
    EXPECT_EQ(board.cells(), (std::vector<int>{0, 1, 2, 3, HOLE, 5}));
}

TEST(PermutationsTest, TurntablesCarryTheirPlacesAndShareOne) {
    // A middle turntable over places 0, 3, 6 and an outer one over 0, 1, 2: the first piece is
    // on both, so turning one moves a piece onto the other.
    std::vector<char> pieces{'a', 'b', 'c', 'd', 'e', 'f', 'g'};
    const std::vector<int> middle{0, 3, 6}, outer{0, 1, 2};
    CyclePlaces(pieces, middle);
    EXPECT_EQ(std::string(pieces.begin(), pieces.end()), "gbcaefd");
    CyclePlaces(pieces, outer);
    EXPECT_EQ(std::string(pieces.begin(), pieces.end()), "cgbaefd");
    CyclePlaces(pieces, outer, -1);
    CyclePlaces(pieces, middle, 2);
    EXPECT_EQ(std::string(pieces.begin(), pieces.end()), "abcdefg") << "three turns, or one back, restore";
    CyclePlaces(pieces, {1, 9, 2});
    EXPECT_EQ(std::string(pieces.begin(), pieces.end()), "acbdefg") << "places off the store are skipped";

    std::vector<int> list{1, 2, 3};
    RotateList(list);
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2})) << "last, first, second";
}

TEST(PermutationsTest, TokensSlideAlongLinksOnly) {
    const LinkedFields ring{{{0, 1}, {1, 2}, {2, 0}}};
    std::vector<int> gears{0, 1, 2};
    int hole = 2;
    EXPECT_TRUE(ring.SlideIntoHole(gears, hole, 0));
    EXPECT_EQ(gears, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(hole, 0);
    EXPECT_FALSE(ring.SlideIntoHole(gears, hole, 0)) << "the hole cannot move into itself";
    EXPECT_FALSE(ring.SlideIntoHole(gears, hole, 3));
    const LinkedFields line{{{0, 1}}};
    EXPECT_FALSE(line.SlideIntoHole(gears, hole, 2)) << "not linked";
}

TEST(PermutationsTest, TwoTapsSwapAndATapOnThePickedPieceDropsIt) {
    SwapPicker picker;
    EXPECT_EQ(picker.Tap(3), std::nullopt);
    EXPECT_EQ(picker.picked(), 3);
    EXPECT_EQ(picker.Tap(3), std::nullopt) << "deselected";
    EXPECT_EQ(picker.picked(), std::nullopt);
    picker.Tap(1);
    EXPECT_EQ(picker.Tap(5), (std::pair{1, 5}));
    EXPECT_EQ(picker.picked(), std::nullopt);
}

} // namespace
