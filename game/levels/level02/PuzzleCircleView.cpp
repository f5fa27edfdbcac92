/*
 * Runs the ring puzzle in two stages: the missing piece is set first, then the rings can be turned
 * home. The piece target's event starts SetPiece, whose end enables the objects and allows a skip.
 * Rings report through OnUpdate, which completes the puzzle once they all stand at state 0.
 */
#include "game/levels/level02/PuzzleCircleView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"
#include "game/levels/level02/StoneCircle.h"

#include <algorithm>

namespace {
const engine::Vec3 PIECE_SET_AT{-4.862348f, 0.41903f, -3.439374f};
constexpr float PIECE_DELAY = 0.3f;
constexpr float PIECE_TIME = 0.6f;
} // namespace

void PuzzleCircleView::Init() {
    Puzzle::Init();
    for (auto& ref : circles)
        if (StoneCircle* ring = ref.get()) {
            // The link is set before the ring shows its state, so it belongs to this puzzle from
            // the start.
            ring->puzzle = this;
            ring->ShowState();
        }
}

void PuzzleCircleView::Open() {
    Puzzle::Open();
    engine::GameObject* worn = playerHelmet.get();
    // Remembers whether the helmet was showing, so Close brings back a worn helmet but does not
    // put on one that was off.
    helmetWasShown_ = worn && worn->activeSelf();
    if (worn)
        worn->SetActive(false);
}

void PuzzleCircleView::Close() {
    Puzzle::Close();
    if (engine::GameObject* worn = playerHelmet.get())
        worn->SetActive(helmetWasShown_);
}

void PuzzleCircleView::Shown() {
    // Calls View's version directly and decides here about the objects: they stay off until the
    // piece is in, and after the puzzle is solved.
    View::Shown();
    if (!isComplete && pieceSet)
        EnableObjects(true);
}

void PuzzleCircleView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType,
                                             const ComponentEventValue&) {
    if (component && component->componentId == PIECE_TARGET_ID)
        SetPiece();
}

void PuzzleCircleView::SetPiece() {
    // Stays true until settle runs, 0.3 + 0.6 = 0.9 s later.
    busy = true;
    engine::GameObject* piece = circlePiece.get();
    auto settle = [this] {
        busy = false;
        pieceSet = true;
        canSkip = true;
        if (!isComplete)
            EnableObjects(true);
        PlayGameSound("stoneImpact", 1, false);
    };
    // With no piece object there is no tween to wait for, so settle runs at once and the puzzle
    // can still go on.
    if (!piece) {
        settle();
        return;
    }
    piece->SetActive(true);
    engine::Tween::MoveLocal(piece->transform(), PIECE_SET_AT, PIECE_TIME)
        .SetEase(engine::Ease::OutCubic)
        .SetDelay(PIECE_DELAY)
        .OnComplete(settle);
}

void PuzzleCircleView::OnUpdate(IPuzzlePart*) {
    if (isComplete)
        return;
    // Geared rings finish together; the last one home decides.
    if (std::all_of(circles.begin(), circles.end(),
                    [](const engine::Ref<StoneCircle>& ring) { return !ring || ring->state == 0; }))
        OnComplete();
}

void PuzzleCircleView::SkipPuzzle() {
    for (auto& ref : circles)
        if (StoneCircle* ring = ref.get()) {
            // Each ring gets its goal state before it turns; completion is left to OnUpdate.
            ring->state = 0;
            ring->Turn();
        }
}

void PuzzleCircleView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("playerHelmet", playerHelmet);
    v.Field("circlePiece", circlePiece);
    v.Field("circles", circles);
}
