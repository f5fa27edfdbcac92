#pragma once

class Puzzle;

// Marks the pieces of a puzzle (wheels, tiles, blocks, fuses...).  A piece holds its puzzle,
// set by the puzzle at Init, and reports every change through Puzzle::OnUpdate(this).
class IPuzzlePart {
public:
    virtual ~IPuzzlePart() = default;
};
