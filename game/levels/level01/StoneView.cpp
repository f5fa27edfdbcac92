/*
 * Sets up a group of cubes and decides when they are solved. Init draws the start states and links
 * the cubes to the puzzle, after which the end of a turn calls OnUpdate. A skip takes the same
 * path: it turns the cubes to state 0 and leaves the win to OnUpdate.
 */
#include "game/levels/level01/StoneView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/platform/Application.h"
#include "game/components/GameSound.h"
#include "game/levels/level01/StoneCube.h"

#include <algorithm>

namespace {
// The cube whose start turn is fixed, so that no start is solved already.
constexpr size_t FIXED_CUBE = 7;
constexpr int FIXED_CUBE_STATE = 1;
} // namespace

void StoneView::Init() {
    Puzzle::Init();
    random_.seed(seed != 0 ? static_cast<std::mt19937::result_type>(seed)
                           : engine::Application::randomSeed());
    // Draws 1 or 2 and never 0, so a cube drawn here starts right only if its alternativeState
    // equals the draw.
    std::uniform_int_distribution<int> startTurn(1, 2);
    for (auto& ref : stones)
        if (StoneCube* cube = ref.get()) {
            cube->state = startTurn(random_);
            cube->ShowState();
            cube->puzzle = this;
            cube->SetColour();
        }
    // Needs the puzzle link set in the loop above, as Turn reports to the puzzle when it ends. A
    // list of seven cubes or fewer has no such cube.
    if (StoneCube* fixed = FIXED_CUBE < stones.size() ? stones[FIXED_CUBE].get() : nullptr) {
        fixed->state = FIXED_CUBE_STATE;
        fixed->Turn(0);
        fixed->SetColour();
    }
}

void StoneView::OnUpdate(IPuzzlePart*) {
    if (isComplete)
        return;
    // A cube still turning has not arrived: the win waits for the last one.
    const bool solved = std::all_of(stones.begin(), stones.end(), [](const engine::Ref<StoneCube>& cube) {
        // An empty entry counts as right.
        return !cube || (cube->IsCorrect() && !cube->busy);
    });
    if (solved)
        OnComplete();
}

void StoneView::SkipPuzzle() {
    Invoke("SkipClick", SKIP_DELAY, [] { PlayGameSound("ClickDistinct", 0.6f, true); });
    for (auto& ref : stones)
        if (StoneCube* cube = ref.get()) {
            // Turn sets busy at once, so presses are ignored during the 0.8 s delay as well.
            cube->state = 0;
            cube->Turn(SKIP_DELAY);
        }
}

void StoneView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("stones", stones);
    v.Field("seed", seed);
}
