// The rooftop as shipped: the fuse board's walls, proved by a search to leave paths of every
// allowed length and the skip's own path open, and the scene values the story relies on.
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MaterialLibrary.h"
#include "game/components/Touchable.h"
#include "game/hints/Blinkable.h"
#include "game/levels/level04/ElectricPuzzleView.h"
#include "game/levels/level04/Fuse.h"
#include "game/levels/level04/FuseConnection.h"
#include "game/levels/level04/Level4.h"
#include "game/levels/level04/PressureArrow.h"
#include "game/puzzles/StateSearch.h"
#include "game/setup/GameSetup.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

constexpr int COLUMNS = ElectricPuzzleView::COLUMNS;
constexpr int ROWS = ElectricPuzzleView::ROWS;
// Cells are numbered row by row, so a cell's index is its row times the column count plus its
// column, the same order as panel->fuses.
constexpr int START = ElectricPuzzleView::START_ROW * COLUMNS + ElectricPuzzleView::START_COLUMN;
constexpr int END = ElectricPuzzleView::END_ROW * COLUMNS + ElectricPuzzleView::END_COLUMN;

// A path as the fuses it has switched on (bits 0-29) and the fuse it ends at (bits 32 up).
using PathState = uint64_t;
// The end is kept beside the set because the same lit fuses can be reached in different orders and
// end at different places, with different moves from there. It is widened to 64 bits before the
// shift, since shifting a 32-bit value by 32 is undefined.
PathState Make(uint32_t on, int end) {
    return (static_cast<uint64_t>(end) << 32) | on;
}
uint32_t On(PathState s) {
    // The narrowing cast drops the end and keeps the low 32 bits.
    return static_cast<uint32_t>(s);
}
int EndOf(PathState s) {
    return static_cast<int>(s >> 32);
}

// The neighbour index a step to that side reaches, or -1 off the board.
int Step(int index, int side) {
    const int r = index / COLUMNS, c = index % COLUMNS;
    // The sides go left, right, top, bottom, and callers cast the same numbers to Fuse::Side, so
    // both orders must agree.
    const int dr[] = {0, 0, -1, 1}, dc[] = {-1, 1, 0, 0};
    const int nr = r + dr[side], nc = c + dc[side];
    // Row and column are checked separately, because adding 1 to the index at the right edge would
    // land on the first cell of the next row.
    return nr < 0 || nr >= ROWS || nc < 0 || nc >= COLUMNS ? -1 : nr * COLUMNS + nc;
}

class ShippedRooftopTest : public ::testing::Test {
protected:
    // Declared ahead of the pointers below, which refer to objects in this engine's scene and are
    // valid only while it lives.
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    ElectricPuzzleView* panel = nullptr;
    Level4* level = nullptr;

    void SetUp() override {
        engine::Resources::SetRoots({std::string(TM_SOURCE_DIR) + "/assets"});
        engine::MaterialLibrary::Global().LoadFromAssets();
        // The component types are registered before the scene is loaded, so that the loader can
        // create the ones the scene names.
        GameSetup::RegisterAllComponents();
        std::string error;
        scene = engine.scenes().activeScene();
        ASSERT_TRUE(engine::SceneLoader::LoadSceneFile(TM_SOURCE_DIR "/assets/scenes/Chapter2.scene.json",
                                                       *scene, &error))
            << error;
        // The view and the script are searched for under every root, and if there were several the
        // last one found would be used.
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            for (auto* view : root->GetComponentsInChildren<ElectricPuzzleView>(true))
                panel = view;
            for (auto* script : root->GetComponentsInChildren<Level4>(true))
                level = script;
        }
        ASSERT_TRUE(panel && level);
        // The tests index fuses by cell number without a bounds check, so a board of another size
        // must stop here.
        ASSERT_EQ(panel->fuses.size(), static_cast<size_t>(ROWS * COLUMNS));
    }
    const Fuse& At(int index) const { return *panel->fuses[static_cast<size_t>(index)]; }
    // The board offers the step from a path's end: the side is open there.
    bool Open(int from, int side) const {
        // Step is asked first, so a side facing the board's edge is never open. Only this fuse's
        // wall is looked at; the first test below checks that the neighbour has the same one.
        return Step(from, side) >= 0 && !At(from).Blocked(Fuse::Side(side));
    }

    // Lists each open neighbour that is not yet lit, together with the path made longer by it. A
    // path never visits a fuse twice, so its length is the number of lit bits and the search
    // cannot go round in circles.
    std::vector<std::pair<int, PathState>> Next(PathState s) const {
        std::vector<std::pair<int, PathState>> moves;
        const int end = EndOf(s);
        for (int side = 0; side < 4; ++side) {
            const int to = Step(end, side);
            if (Open(end, side) && !(On(s) & (1u << to)))
                moves.emplace_back(to, Make(On(s) | (1u << to), to));
        }
        return moves;
    }
};

TEST_F(ShippedRooftopTest, EveryWallIsOneOnBothSidesAndNoWireCrossesIt) {
    for (int i = 0; i < ROWS * COLUMNS; ++i)
        for (int side = 0; side < 4; ++side) {
            const int other = Step(i, side);
            const bool blocked = At(i).Blocked(Fuse::Side(side));
            // A side has a wire exactly when it is not blocked, so a missing wire on an open side
            // fails as well as one drawn across a wall.
            EXPECT_EQ(At(i).Wire(Fuse::Side(side)) != nullptr, !blocked) << "fuse " << i << " side " << side;
            if (other < 0) {
                EXPECT_TRUE(blocked) << "fuse " << i << " is open across the board's edge";
                continue;
            }
            const int back = side ^ 1; // left-right and top-bottom pair up
            EXPECT_EQ(blocked, At(other).Blocked(Fuse::Side(back))) << "fuses " << i << " and " << other;
        }
}

TEST_F(ShippedRooftopTest, TheSkipPathRunsThroughOpenSidesAndLitWires) {
    // Fifteen fuses is an odd number, as any path between these two ends must have.
    ASSERT_EQ(panel->skipIndexes.size(), 15u);
    ASSERT_EQ(panel->skipIndexes.front(), START);
    ASSERT_EQ(panel->skipIndexes.back(), END);
    for (size_t k = 1; k < panel->skipIndexes.size(); ++k) {
        const int from = panel->skipIndexes[k - 1], to = panel->skipIndexes[k];
        bool linked = false;
        for (int side = 0; side < 4; ++side)
            if (Step(from, side) == to)
                linked = Open(from, side) && At(from).Wire(Fuse::Side(side));
        EXPECT_TRUE(linked) << from << " to " << to;
    }
}

TEST_F(ShippedRooftopTest, TheWallsLeavePathsOfEveryAllowedLengthAndNoneShorter) {
    const auto next = [this](const PathState& s) { return Next(s); };
    // The start fuse is already lit and counts towards the length, so a path of one fuse has made
    // no moves.
    const PathState start = Make(1u << START, START);
    for (int length = panel->fusesNeededMin; length <= panel->fusesNeededMax; ++length) {
        const auto result = SearchMoves<PathState, int>(start, next, [&](const PathState& s) {
            return EndOf(s) == END && std::popcount(On(s)) == length;
        });
        // From (3,0) to (2,5) a path always has an odd number of fuses.
        EXPECT_EQ(result.solved, length % 2 == 1) << length << " fuses";
        // An even length is expected to have no solution, and that proves something only if the
        // search ran to its end and did not stop at a limit.
        EXPECT_FALSE(result.cutShort);
    }
    const auto shortest =
        SearchMoves<PathState, int>(start, next, [](const PathState& s) { return EndOf(s) == END; });
    ASSERT_TRUE(shortest.solved);
    // The moves leave out the start fuse, so one is added. From (3,0) to (2,5) is at least six
    // steps, so seven fuses at the very least.
    EXPECT_LT(shortest.moves.size() + 1, static_cast<size_t>(panel->fusesNeededMin))
        << "the walls let a too-short path reach the end, so the length rule matters";
}

TEST_F(ShippedRooftopTest, ASearchedPathCompletesTheShippedBoard) {
    const auto result = SearchMoves<PathState, int>(
        Make(1u << START, START), [this](const PathState& s) { return Next(s); },
        [](const PathState& s) { return EndOf(s) == END && std::popcount(On(s)) == 13; });
    ASSERT_TRUE(result.solved);
    panel->Init();
    // The start fuse is pressed separately, because the search lists only the fuses reached after
    // it.
    panel->fuses[START]->OnColliderDown();
    for (int index : result.moves)
        panel->fuses[static_cast<size_t>(index)]->OnColliderDown();
    // The board's own count must agree with the search's, which shows that it accepted each press
    // in turn.
    EXPECT_EQ(panel->currentFuses, 13);
    EXPECT_TRUE(panel->running());
}

TEST_F(ShippedRooftopTest, TheSceneKeepsWhatTheStoryNeeds) {
    ASSERT_TRUE(panel->arrow);
    // The gauge's top must not lie below the pressure of the longest path, or long paths would all
    // read the same.
    EXPECT_GE(panel->arrow->maxValue, panel->fusesNeededMax * ElectricPuzzleView::FUSE_PRESSURE)
        << "the gauge must tell a 10-fuse path from a 16-fuse one";
    // Both act more than once.
    for (const Touchable* target :
         {level->tilesTarget.get(), dynamic_cast<Touchable*>(level->leverTouch.get())}) {
        // The cast gives null if the lever's component is not a Touchable, and this stops the test
        // before it is used.
        ASSERT_TRUE(target);
        EXPECT_FALSE(target->destroyAfterAction) << target->componentId;
    }
    EXPECT_FALSE(level->tilesTarget->disableAfterAction);
    // Of the bits in the chimney's area mask only the lowest may be set at the start; bits outside
    // that mask are not checked.
    EXPECT_EQ(level->startNavigationMask & Level4::CHIMNEY_AREA, 1) << "only the roof is walkable at first";
    // No puzzle's skip is offered before the player can reach it; the script opens each in turn.
    for (int id : {Level4::CHIMNEY, Level4::ROOF_DOORLOCK_VIEW, Level4::ELEVATOR, Level4::ELECTRIC_PUZZLE})
        EXPECT_FALSE(level->views[static_cast<size_t>(id)]->hintEnabled) << "view " << id;
    ASSERT_TRUE(level->button);
    // The lamp must be saved as off in the scene, since an odd number of toggles ends in the
    // opposite state.
    EXPECT_FALSE(level->button->gameObject()->activeSelf()) << "seven toggles must leave the ready lamp lit";
}

} // namespace
