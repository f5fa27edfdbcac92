// The lamp grid's neighbour rule and the octagon and piano panels' exact patterns.
#include "game/puzzles/TogglePattern.h"

#include <gtest/gtest.h>

namespace {

TEST(TogglePatternTest, ALampFlipsItselfAndItsOrthogonalNeighbours) {
    // The order inside flipped matters, because whole vectors are compared: the lamp itself, then
    // above, below, left and right. In a grid five wide, lamp 12 gives 12 - 5 = 7, 12 + 5 = 17,
    // then 11 and 13; neighbours beyond an edge are left out.
    const struct {
        int lamp;
        std::vector<int> flipped;
    } cases[] = {
        {0, {0, 5, 1}},            // corner
        {2, {2, 7, 1, 3}},         // edge
        {12, {12, 7, 17, 11, 13}}, // inner
        {24, {24, 19, 23}},        // far corner
        {25, {}},                  // off the grid
    };
    for (const auto& c : cases) {
        TogglePattern lamps(25, TogglePattern::GridNeighbours(5, 5));
        EXPECT_EQ(lamps.Tap(c.lamp), c.flipped) << c.lamp;
        EXPECT_EQ(lamps.CountOn(), static_cast<int>(c.flipped.size()));
        lamps.Tap(c.lamp);
        EXPECT_EQ(lamps.CountOn(), 0) << "a second tap restores";
    }
    TogglePattern lamps(25, TogglePattern::GridNeighbours(5, 5));
    lamps.SetAll(true);
    EXPECT_TRUE(lamps.AllOn());
}

TEST(TogglePatternTest, OnlyTheExactPatternWins) {
    const std::vector<int> pattern{1, 3, 4, 7, 8, 9, 10, 11, 13, 14, 16, 18, 19, 20, 21, 23};
    // No neighbour rule is passed, so a tap changes just the tapped button. Valid indices run from
    // 0 to 23.
    TogglePattern buttons(24);
    // Any order: from the last to the first.
    for (auto it = pattern.rbegin(); it != pattern.rend(); ++it) {
        // Checked before each tap, so none of the 16 incomplete states, the all-off one included,
        // may count as a match.
        EXPECT_FALSE(buttons.Matches(pattern));
        buttons.Tap(*it);
    }
    EXPECT_TRUE(buttons.Matches(pattern));
    buttons.Tap(0);
    EXPECT_FALSE(buttons.Matches(pattern)) << "one extra button spoils it";
    buttons.Tap(0);
    EXPECT_TRUE(buttons.Matches(pattern)) << "releasing it wins again";
    EXPECT_FALSE(buttons.Matches({1, 30})) << "a pattern naming a missing button never matches";
    // An index below zero flips nothing and reports an empty list.
    EXPECT_EQ(buttons.Tap(-1), std::vector<int>{});
}

} // namespace
