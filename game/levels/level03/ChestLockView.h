#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"
#include "game/puzzles/Grid2D.h"

#include <string>
#include <vector>

class ChestTile;

// The chest's lock: a 4 x 4 board of tiles of four kinds and blanks.  Two tapped tiles change
// places; the lock opens when every cell holds the kind the solution prescribes.
class ChestLockView : public Puzzle {
public:
    static constexpr int SIDE = 4;
    static constexpr float LIFT_GROWTH = 0.003f;
    static constexpr float LIFT_TIME = 0.2f;
    static constexpr float SNAP_TIME = 0.3f;
    static inline const engine::Vec3 offSet{-0.0042f, 0.0052f, 0.0186f};
    static inline const engine::Vec4 SOLVED_COLOUR{0.59f, 0.59f, 0.59f, 1};
    static const std::vector<int> START_GRID;
    static const std::vector<int> CORRECT_GRID;

    std::vector<engine::Ref<ChestTile>> tiles;
    std::string lit;
    std::string unlit;
    // Columns run along x (and z, the board leans), rows along y.
    engine::Vec3 gridStart{0};
    engine::Vec3 gridSize{0};
    Grid2D<int> Grid{SIDE, SIDE, START_GRID};
    Grid2D<int> CorrectGrid{SIDE, SIDE, CORRECT_GRID};
    engine::Ref<ChestTile> tile1;
    engine::Ref<ChestTile> tile2;

    void Init() override;
    void Close() override;
    void SkipPuzzle() override;
    void TileTapped(ChestTile* tile);
    // Moves the tile to its cell; instant at start-up.
    void SnapToGrid(ChestTile* tile, bool instant = false);
    engine::Vec3 CellPosition(engine::Vec2 gridPosition) const;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ChestLockView"; }

private:
    void Lift(ChestTile* tile, bool up);
    void Grow(ChestTile* tile, bool lifted);
    void SwapChosen();
    void Check();
};
