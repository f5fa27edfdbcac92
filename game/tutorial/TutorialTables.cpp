/*
 * Holds three parallel tables indexed by part number and reads them through one lookup, which
 * hands back a default chosen by the caller when the number is out of range. Part 7, for example,
 * gets row -1, walk state 0 and indicator 0, while part 21 gets 1, 0 and -1.
 */
#include "game/tutorial/TutorialTables.h"

#include <array>
#include <cstddef>

namespace TutorialTables {
namespace {
// A new part needs an entry in each table; a missing trailing entry would silently become 0.
constexpr int PART_COUNT = 21;

// The last two entries are the rest states after the final part.
constexpr std::array<int, PART_COUNT> boxPosition{1,  1,  1,  1,  1,  -1, -1, -1, -1, -1, 1,
                                                  -1, -1, -1, -1, -1, -1, 1,  1,  1,  1};
constexpr std::array<int, PART_COUNT> walkState{0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0,
                                                0, 0, 0, 0, 0, 0, 3, 0, 0, 0};
constexpr std::array<int, PART_COUNT> indicatorsToShow{-1, -1, -1, -1, -1, -1, -1, 0,  1,  2, -1,
                                                       -1, 3,  -1, -1, -1, -1, -1, -1, -1, -1};

int Lookup(const std::array<int, PART_COUNT>& table, int part, int outside) {
    return part >= 0 && part < PART_COUNT ? table[static_cast<std::size_t>(part)] : outside;
}
} // namespace

int BoxPosition(int part) {
    return Lookup(boxPosition, part, 1);
}

int WalkState(int part) {
    return Lookup(walkState, part, 0);
}

int IndicatorToShow(int part) {
    return Lookup(indicatorsToShow, part, -1);
}

} // namespace TutorialTables
