/*
 * Builds the sliding lock's sixteen tiles from the view's own start and solution grids, then plays
 * it by tapping tiles. The first tap lifts a tile and remembers it as tile1, and a second tap
 * either puts it down or swaps it with another. Each swap has to keep the grid, the tiles' cells
 * and their places on screen in step. Completion is counted through the puzzle event, so a test
 * can tell one completion from several.
 */
#include "game/levels/level03/ChestLockView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/EventManager.h"
#include "game/levels/level03/ChestTile.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The lock with its sixteen tiles laid out as the board starts, each with its collider among the
// puzzle's objects.
struct ChestLockViewTest : ::testing::Test {
    engine::Engine engine;
    ChestLockView* lock = nullptr;
    std::vector<ChestTile*> tiles;
    // Counts every puzzle event, whatever its type or sender.
    int completions = 0;

    void SetUp() override {
        // The handlers are shared by the whole process and the one added below points at this
        // fixture, so they are cleared both before and after each test.
        EventManager::ResetForTests();
        lock = engine::GameObject::Create("ChestLockView")->AddComponent<ChestLockView>();
        lock->id = 2;
        lock->gridStart = {0, 0, 0};
        lock->gridSize = {0.1f, -0.1f, 0};
        const Grid2D<int> start = lock->Grid;
        // Solution cells not yet given to a tile. Each is removed once taken, so two tiles of one
        // kind never share a home.
        std::vector<GridCell> free;
        for (int i = 0; i < 16; ++i)
            free.push_back(lock->CorrectGrid.CellAt(i));
        for (int i = 0; i < 16; ++i) {
            const GridCell cell = start.CellAt(i);
            auto* tile = engine::GameObject::Create("Tile" + std::to_string(i), lock->transform())
                             ->AddComponent<ChestTile>();
            tile->type = start[cell];
            // Tiles store their cell as (row, column), while GridCell holds x as the column and y
            // as the row, hence the swapped order.
            tile->gridPosition = {cell.y, cell.x};
            // Any free cell of its kind in the solution.
            auto home = std::find_if(free.begin(), free.end(),
                                     [&](GridCell c) { return lock->CorrectGrid[c] == tile->type; });
            // The search must find a cell, as home is read unchecked. That holds while both grids
            // contain the same kinds in the same numbers, which BothBoardsHoldTheSameTiles checks.
            tile->correctPosition = {home->y, home->x};
            free.erase(home);
            lock->objects.push_back(tile->gameObject()->AddComponent<engine::BoxCollider>());
            lock->tiles.push_back(tile);
            tiles.push_back(tile);
        }
        EventManager::OnPuzzleEvent.Add(this, &ChestLockViewTest::Completed);
        lock->Init();
        lock->Shown();
        engine.Step(1 / 60.f);
    }
    void TearDown() override { EventManager::ResetForTests(); }
    void Completed(EventManager::PuzzleEventType, Puzzle*, EventPayload) { ++completions; }

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            engine.Step(1 / 60.f);
    }
    // Looks a tile up by its present cell, so the answer changes after a swap. Returns null when
    // no tile claims the cell.
    ChestTile* At(int row, int column) const {
        for (ChestTile* t : tiles)
            if (t->gridPosition == engine::Vec2(row, column))
                return t;
        return nullptr;
    }
    void Tap(ChestTile* tile) {
        lock->TileTapped(tile);
        // 30 frames, enough for the lift or swap to end; a tile still moving would ignore the next
        // tap.
        Run(0.5f);
    }
    // The cells to swap that sort the board into the solution, one wrong cell at a time.
    std::vector<std::pair<GridCell, GridCell>> SolvingSwaps() const {
        std::vector<std::pair<GridCell, GridCell>> cells;
        // A copy, so planning the swaps leaves the lock's own grid alone.
        Grid2D<int> board = lock->Grid;
        for (int i = 0; i < 16; ++i) {
            const GridCell want = board.CellAt(i);
            if (board[want] == lock->CorrectGrid[want])
                continue;
            for (int j = i + 1; j < 16; ++j) {
                const GridCell other = board.CellAt(j);
                // Takes a tile of the wanted kind only from a cell that is itself wrong, so a cell
                // already right is never disturbed. Cells before i are settled, so the search
                // starts after it. Each swap puts at least cell i right.
                if (board[other] == lock->CorrectGrid[want] && board[other] != lock->CorrectGrid[other]) {
                    board.Swap(want, other);
                    cells.push_back({want, other});
                    break;
                }
            }
        }
        return cells;
    }
};

TEST_F(ChestLockViewTest, BothBoardsHoldTheSameTiles) {
    std::vector<int> start = lock->Grid.cells();
    std::vector<int> solution = lock->CorrectGrid.cells();
    std::sort(start.begin(), start.end());
    std::sort(solution.begin(), solution.end());
    EXPECT_EQ(start, solution) << "the solution is reachable by swaps";
}

TEST_F(ChestLockViewTest, TappingTheChosenTileAgainPutsItBackDown) {
    ChestTile* tile = At(0, 0);
    const engine::Vec3 home = tile->transform()->localPosition();
    Tap(tile);
    EXPECT_EQ(lock->tile1.get(), tile);
    EXPECT_NEAR(glm::length(tile->transform()->localPosition() - home), glm::length(ChestLockView::offSet),
                1e-4f);
    Tap(tile);
    EXPECT_FALSE(lock->tile1);
    EXPECT_NEAR(glm::length(tile->transform()->localPosition() - home), 0, 1e-4f);
    EXPECT_NEAR(tile->transform()->localScale().x, 1, 1e-4f);
    EXPECT_EQ(lock->Grid.cells(), ChestLockView::START_GRID);
}

TEST_F(ChestLockViewTest, SwapsExchangeCellsAndTilesOfOneKindChangeNothing) {
    ChestTile* a = At(0, 0); // kind 1
    ChestTile* b = At(0, 3); // kind 1
    Tap(a);
    Tap(b);
    // The two tiles trade places, but both are kind 1, so the grid of kinds reads as before.
    EXPECT_EQ(lock->Grid.cells(), ChestLockView::START_GRID);
    EXPECT_EQ(a->gridPosition, engine::Vec2(0, 3));
    ChestTile* c = At(0, 1); // kind 3
    Tap(a);
    Tap(c);
    // Tile a now stands at column 3, so this swap is between columns 3 and 1 of row 0: kind 1
    // lands in column 1 and kind 3 in column 3.
    EXPECT_EQ(lock->Grid[(GridCell{1, 0})], 1);
    EXPECT_EQ(lock->Grid[(GridCell{3, 0})], 3);
    EXPECT_EQ(c->transform()->localPosition(), lock->CellPosition({0, 3}));
    EXPECT_NEAR(a->transform()->localScale().x, 1, 1e-4f) << "the swapped tile is its size again";
}

TEST_F(ChestLockViewTest, AMovingTileCannotBeChosen) {
    Tap(At(0, 0));
    ChestTile* b = At(0, 1);
    // Tapped without a Run, so the swap with the lifted tile is still under way when the next tap
    // arrives.
    lock->TileTapped(b);
    ASSERT_TRUE(b->busy);
    lock->TileTapped(b);
    EXPECT_FALSE(lock->tile1) << "the tap on the moving tile was ignored";
}

TEST_F(ChestLockViewTest, TheLastMatchingSwapCompletesOnceAndTheTilesGoQuiet) {
    const auto swaps = SolvingSwaps();
    ASSERT_FALSE(swaps.empty());
    for (size_t i = 0; i < swaps.size(); ++i) {
        EXPECT_EQ(completions, 0) << "before swap " << i;
        const auto [a, b] = swaps[i];
        // Tiles are looked up at the moment of the tap, because earlier swaps have moved them
        // between cells.
        Tap(At(a.y, a.x));
        Tap(At(b.y, b.x));
    }
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(lock->isComplete);
    for (auto& collider : lock->objects)
        EXPECT_FALSE(collider->enabled());
    // Goes straight to the lock, past the disabled colliders, so the view itself must refuse the
    // tap as well.
    Tap(tiles[0]);
    EXPECT_FALSE(lock->tile1) << "nothing reacts after completion";
    EXPECT_EQ(completions, 1);
}

TEST_F(ChestLockViewTest, TheSkipLowersALiftedTileAndLaysTheSolution) {
    ChestTile* lifted = At(1, 1);
    // Leaves one tile raised and enlarged, so the skip must undo the lift besides moving the
    // tiles.
    Tap(lifted);
    lock->SkipPuzzle();
    Run(0.5f);
    EXPECT_TRUE(lock->isComplete);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(lock->Grid, lock->CorrectGrid);
    EXPECT_NEAR(lifted->transform()->localScale().x, 1, 1e-4f);
    // The grid holds only kinds; this also checks that each tile stands on the very cell it was
    // given as its home.
    for (ChestTile* t : tiles)
        EXPECT_EQ(t->transform()->localPosition(), lock->CellPosition(t->correctPosition));
}

} // namespace
