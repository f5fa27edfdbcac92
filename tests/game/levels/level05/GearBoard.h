#pragma once
// The gear board the room ships: six fields in two rows of three, joined along the rows and
// columns and across from the top middle to the bottom right, with the start the set uses.

#include <utility>
#include <vector>

struct GearBoard {
    // Connections field by field.
    std::vector<std::vector<int>> connections{{1, 3}, {0, 2, 4, 5}, {1, 5}, {0, 4}, {1, 3, 5}, {1, 2, 4}};
    std::vector<int> start{3, 0, 4, 2, 1, 5};
};
