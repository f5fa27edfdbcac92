/*
 * Keeps the board twice: as kinds in Grid, which decides whether the lock opens, and as tiles with
 * a grid position, which decides what is seen. A first tap lifts a tile into tile1, and a tap on
 * another swaps the pair in both records before the tiles glide to their new cells. The two
 * records must change together, or the lock would judge a board other than the one shown. Skipping
 * puts both into the solved arrangement and goes through the same check as a swap.
 */
#include "game/levels/level03/ChestLockView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"
#include "game/components/PointerOverUi.h"
#include "game/levels/level03/ChestTile.h"

// Four tiles of each kind 0 to 3 would be sixteen with no blank; the board holds three of each
// and four blanks, in both arrangements, so the solution is reachable by swaps.
const std::vector<int> ChestLockView::START_GRID = {
    1,  3, -1, 1,  //
    -1, 1, 3,  2,  //
    0,  3, 2,  -1, //
    -1, 0, 0,  2,  //
};
const std::vector<int> ChestLockView::CORRECT_GRID = {
    0,  2, 0, 2,  //
    1,  3, 1, 3,  //
    -1, 0, 2, -1, //
    -1, 1, 3, -1, //
};

namespace {
GridCell CellOf(engine::Vec2 gridPosition) {
    // Grid positions hold the row in x and the column in y, while a cell is built column first:
    // row 2, column 1 gives {1, 2}.
    return {static_cast<int>(gridPosition.y), static_cast<int>(gridPosition.x)};
}
} // namespace

engine::Vec3 ChestLockView::CellPosition(engine::Vec2 gridPosition) const {
    const float row = gridPosition.x;
    const float column = gridPosition.y;
    return {gridStart.x + gridSize.x * column, gridStart.y + gridSize.y * row,
            gridStart.z + gridSize.z * column};
}

void ChestLockView::Init() {
    Puzzle::Init();
    for (auto& ref : tiles) {
        ChestTile* tile = ref.get();
        if (!tile)
            continue;
        tile->puzzle = this;
        // Taken before any lift, as Grow works out both sizes from it.
        tile->restScale = tile->transform()->localScale();
        const GridCell cell = CellOf(tile->gridPosition);
        // Contains comes first so that a position off the board is never used as an index; a
        // mismatch is logged and the tile is still placed.
        if (!Grid.Contains(cell) || Grid[cell] != tile->type)
            engine::Log::Error("ChestLockView: tile " + tile->gameObject()->name() + " of kind " +
                               std::to_string(tile->type) + " lies where the board holds another kind");
        SnapToGrid(tile, true);
    }
}

void ChestLockView::SnapToGrid(ChestTile* tile, bool instant) {
    engine::Transform* at = tile->transform();
    const engine::Vec3 to = CellPosition(tile->gridPosition);
    // Ends a lift still under way, which would otherwise pull the tile towards its old target.
    engine::Tween::KillTweensOf(tile->gameObject());
    if (instant) {
        at->SetLocalPosition(to);
        tile->busy = false;
        return;
    }
    tile->busy = true;
    engine::Ref<ChestTile> moving(tile);
    // The tile takes no taps until it lands; the callback goes through the Ref and does nothing if
    // that no longer yields a tile.
    engine::Tween::MoveLocal(at, to, SNAP_TIME).SetEase(engine::Ease::Linear).OnComplete([moving] {
        if (ChestTile* t = moving.get())
            t->busy = false;
    });
}

// A lifted tile stands off its cell by offSet, a little larger; put down, it is back in its cell.
void ChestLockView::Lift(ChestTile* tile, bool up) {
    // Unlike SnapToGrid, this leaves busy alone, so a tile can be put down again while it is still
    // rising.
    engine::Transform* at = tile->transform();
    engine::Tween::KillTweensOf(tile->gameObject());
    const engine::Vec3 to = CellPosition(tile->gridPosition) + (up ? offSet : engine::Vec3(0));
    engine::Tween::MoveLocal(at, to, LIFT_TIME).SetEase(engine::Ease::OutCubic);
    Grow(tile, up);
}

void ChestLockView::Grow(ChestTile* tile, bool lifted) {
    const engine::Vec3 to = tile->restScale + engine::Vec3(lifted ? LIFT_GROWTH : 0.f);
    engine::Tween::Scale(tile->transform(), to, LIFT_TIME).SetEase(engine::Ease::OutCubic);
}

void ChestLockView::TileTapped(ChestTile* tile) {
    if (!tile || tile->busy || isComplete || IsPointerOverUi())
        return;
    PlayGameSound("Click", 0.5f, true);
    // A second tap on the lifted tile puts it back without a swap.
    if (tile == tile1.get()) {
        Lift(tile, false);
        tile1.Reset();
        return;
    }
    if (!tile1) {
        tile1 = tile;
        Lift(tile, true);
        return;
    }
    if (!tile2)
        tile2 = tile;
    SwapChosen();
}

void ChestLockView::SwapChosen() {
    ChestTile* a = tile1.get();
    ChestTile* b = tile2.get();
    if (!a || !b)
        return;
    // Both cells are written before the positions change hands: kinds 1 and 3 at cells A and B
    // become 3 and 1. After the swap below, these lines would write the old kinds back.
    Grid[CellOf(a->gridPosition)] = b->type;
    Grid[CellOf(b->gridPosition)] = a->type;
    std::swap(a->gridPosition, b->gridPosition);
    SnapToGrid(a);
    SnapToGrid(b);
    // Only the first tile was enlarged. Shrinking comes after SnapToGrid, which kills the tile's
    // running tweens.
    Grow(a, false);
    tile1.Reset();
    tile2.Reset();
    Check();
}

void ChestLockView::Check() {
    // Kinds are compared, not tiles, so tiles of one kind can stand in for each other. The board
    // is judged at once, while the tiles are still gliding.
    if (isComplete || Grid != CorrectGrid)
        return;
    OnComplete();
    PlayGameSound("unlockDoor", 0.5f, false);
}

void ChestLockView::Close() {
    if (ChestTile* chosen = tile1.get()) {
        Lift(chosen, false);
        tile1.Reset();
    }
    Puzzle::Close();
}

void ChestLockView::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    // Remembered before the reset, so the loop knows which tile has to shrink back.
    ChestTile* chosen = tile1.get();
    tile1.Reset();
    tile2.Reset();
    for (auto& ref : tiles) {
        ChestTile* tile = ref.get();
        if (!tile)
            continue;
        if (auto* renderer = tile->gameObject()->GetComponent<engine::MeshRenderer>())
            renderer->material.colour = SOLVED_COLOUR;
        tile->gridPosition = tile->correctPosition;
        SnapToGrid(tile);
        if (tile == chosen)
            Grow(tile, false);
    }
    Grid = CorrectGrid;
    Check();
}

void ChestLockView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("tiles", tiles);
    v.Field("lit", lit);
    v.Field("unlit", unlit);
    v.Field("gridStart", gridStart);
    v.Field("gridSize", gridSize);
}
