/*
 * Plays the sliding gear board by pressing fields and checks which gear moves, when the puzzle
 * completes and what a skip leaves behind. The fixture builds six fields from GearBoard and calls
 * Init last; the tests then press fields and step the engine so that slides can run. In a board
 * list the number 5 marks the hole, so a move swaps a gear with the 5. One test gives the view's
 * own links to SearchMoves and replays the answer on the view.
 */
#include "game/levels/level05/ColorPuzzleView.h"

#include "GearBoard.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/EventManager.h"
#include "game/levels/level05/ColorField.h"
#include "game/puzzles/StateSearch.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The board with a gear object per number, each standing on its starting field.
struct GearFixture : ::testing::Test {
    engine::Engine engine;
    GearBoard shape;
    ColorPuzzleView* board = nullptr;
    std::vector<ColorField*> fields;
    std::vector<engine::GameObject*> gears;

    // start[i] is the gear on field i. It must name each of 0 to 5 once, or a slot of gears would
    // stay null. Init comes after the fields are in, because it finds the hole from them.
    void Build(std::vector<int> start) {
        EventManager::ResetForTests();
        engine::GameObject* root = engine::GameObject::Create("Gears");
        board = root->AddComponent<ColorPuzzleView>();
        board->id = 11;
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Field", root->transform());
            object->transform()->SetLocalPosition(At(i));
            auto* field = object->AddComponent<ColorField>();
            field->id = i;
            field->gear = start[static_cast<size_t>(i)];
            field->Connections = shape.connections[static_cast<size_t>(i)];
            fields.push_back(field);
            board->fields.push_back(field);
        }
        gears.resize(6);
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* gear = engine::GameObject::Create("Gear", root->transform());
            gear->transform()->SetLocalPosition(At(i));
            // The slot is the gear's number, not its field: start[4] is 1, so the object standing
            // on field 4 becomes gears[1].
            gears[static_cast<size_t>(start[static_cast<size_t>(i)])] = gear;
        }
        for (auto* gear : gears)
            board->gears.push_back(gear);
        board->Init();
    }
    void SetUp() override { Build(shape.start); }
    void TearDown() override { EventManager::ResetForTests(); }

    static engine::Vec3 At(int field) {
        // Fields 0 to 2 form the upper row and 3 to 5 the lower one; field 5 lands at x 0.4, y 0.
        return {0.2f * static_cast<float>(field % 3), field < 3 ? 0.2f : 0.f, 0};
    }
    void Press(int field) { fields[static_cast<size_t>(field)]->OnColliderDown(); }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.5 seconds gives 30 steps and 0.05 gives
        // 3.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            engine.Step(1 / 60.f);
    }
};

TEST_F(GearFixture, OnlyAGearJoinedToTheHoleMoves) {
    EXPECT_EQ(board->freeField, 5);
    const std::vector<int> before = board->Board();
    // The hole is on field 5, which is joined to 1, 2 and 4 only, so neither 0 nor 3 can slide
    // into it.
    Press(0);
    Press(3);
    Press(5);
    EXPECT_EQ(board->Board(), before) << "unjoined fields and the hole itself do nothing";
    // Field 4 holds gear 1 and touches the hole. The list and freeField change at once, before a
    // frame has run; only the gear's object needs time to arrive.
    Press(4);
    EXPECT_EQ(board->freeField, 4);
    EXPECT_EQ(board->Board(), (std::vector<int>{3, 0, 4, 2, 5, 1}));
    Run(0.5);
    EXPECT_NEAR(gears[1]->transform()->localPosition().x, At(5).x, 1e-4) << "gear 1 slid into the hole";
}

// The fewest presses from the shipped start, as the playthrough replays them.
TEST_F(GearFixture, TheShippedStartIsSolvedAndCompletesAsTheLastGearStartsHome) {
    using Board = std::vector<int>;
    struct Hash {
        size_t operator()(const Board& b) const {
            // Reads the board as a number in base 7. Its six values are all below 7, so different
            // boards get different hashes.
            size_t h = 0;
            for (int v : b)
                h = h * 7 + static_cast<size_t>(v);
            return h;
        }
    };
    const LinkedFields& links = board->links();
    auto result = SearchMoves<Board, int, Hash>(
        board->Board(),
        [&](const Board& b) {
            std::vector<std::pair<int, Board>> next;
            const int hole = static_cast<int>(std::find(b.begin(), b.end(), 5) - b.begin());
            for (int from = 0; from < 6; ++from) {
                // Each candidate is tried on its own copies of the board and the hole, so a move
                // into the hole does not disturb the next try.
                Board moved = b;
                int h = hole;
                if (links.SlideIntoHole(moved, h, from))
                    next.emplace_back(from, moved);
            }
            return next;
        },
        [](const Board& b) { return b == Board{0, 1, 2, 3, 4, 5}; });
    ASSERT_TRUE(result.solved);
    // Six numbers can be ordered in 6! = 720 ways, so a search that visits no board twice cannot
    // see more.
    EXPECT_LE(result.statesSeen, 720u);
    // Field 4 first turns {3, 0, 4, 2, 1, 5} into {3, 0, 4, 2, 5, 1}. After the sixth press the
    // board is {0, 4, 1, 3, 2, 5}: the hole is already on field 5, but three gears are still away
    // from home.
    EXPECT_EQ(result.moves, (std::vector<int>{4, 3, 0, 1, 2, 5, 4, 1, 2, 5}));
    for (int move : result.moves) {
        EXPECT_FALSE(board->isComplete);
        Press(move);
        Run(move == result.moves.back() ? 0.05 : 0.5);
    }
    EXPECT_TRUE(board->isComplete) << "while the last gear is still moving";
    EXPECT_EQ(board->freeField, 5);
    const std::vector<int> solved = board->Board();
    // Fields 2 and 4 both touch the hole on field 5, so before completion either press would have
    // moved a gear.
    Press(2);
    Press(4);
    EXPECT_EQ(board->Board(), solved) << "presses after completion change nothing";
}

TEST_F(GearFixture, TheSkipPutsEveryGearHomeAndLeavesTheHoleOnTheLastField) {
    Press(4);
    Press(3);
    // No frame has run since the two presses, so the skip has to take over from gears that have
    // not yet arrived.
    board->SkipPuzzle();
    EXPECT_TRUE(board->isComplete);
    EXPECT_EQ(board->freeField, 5);
    Run(0.5);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(gears[static_cast<size_t>(i)]->transform()->localPosition().x, At(i).x, 1e-4) << i;
}

TEST(GearBoardStart, TheHoleIsWhereverTheFieldsSayItIs) {
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::Create("Gears");
    auto* board = root->AddComponent<ColorPuzzleView>();
    for (int i = 0; i < 6; ++i) {
        auto* field = engine::GameObject::Create("Field", root->transform())->AddComponent<ColorField>();
        field->id = i;
        // Field 3 gets (3 + 2) % 6 = 5, the hole. No gear objects or links are set, so Init has
        // only the fields to go by.
        field->gear = (i + 2) % 6;
        board->fields.push_back(field);
    }
    board->Init();
    EXPECT_EQ(board->freeField, 3);
}

} // namespace
