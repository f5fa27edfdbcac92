/*
 * Turns a pressed ring and those geared to it, using a counter bound to the ring's own state and
 * busy flag. Starting a turn marks the whole puzzle busy; settling clears that mark and then calls
 * the puzzle's OnUpdate.
 */
#include "game/levels/level02/StoneCircle.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/components/GameSound.h"
#include "game/components/PointerOverUi.h"
#include "game/levels/level02/PuzzleCircleView.h"

StoneCircle::StoneCircle()
    : turns_(state, busy,
             {.count = TURNS,
              .turnTime = TURN_TIME,
              .ease = engine::Ease::OutCirc,
              .pose = {.step = {0, 0, QUARTER_TURN}}}) {
    turns_.onSettled = [this] {
        if (PuzzleCircleView* owner = puzzle.get()) {
            owner->busy = false;
            owner->OnUpdate(this);
        }
    };
}

CyclicCounter& StoneCircle::Turns() {
    // Refreshed on each use, since Reflect can change restRotation after the constructor has built
    // the counter.
    turns_.settings.pose.origin = restRotation;
    return turns_;
}

void StoneCircle::OnColliderDown() {
    PuzzleCircleView* owner = puzzle.get();
    if (!owner || owner->busy || IsPointerOverUi())
        return;
    PlayGameSound("concreteMove2", 0.5f, true);
    Advance();
    // Gearing goes one step only: Advance does not follow the neighbour's own connected list, so
    // rings geared to each other cannot loop.
    for (auto& ring : connected)
        if (StoneCircle* geared = ring.get())
            geared->Advance();
}

void StoneCircle::Advance() {
    ++state;
    Turn();
}

void StoneCircle::Turn() {
    // The whole circle waits while any ring turns.
    if (PuzzleCircleView* owner = puzzle.get())
        owner->busy = true;
    Turns().Turn(transform());
}

void StoneCircle::Reflect(engine::FieldVisitor& v) {
    v.Field("state", state);
    v.Field("connected", connected);
    v.Field("restRotation", restRotation);
}
