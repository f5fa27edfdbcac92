/*
 * Moves a pin between its resting place and its pushed place, with one flag deciding whether a
 * call has anything to do.
 */
#include "game/levels/level05/LockPin.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"

void LockPin::Awake() {
    // Pop returns here, so this must be read before the first Push moves the pin.
    startPosition = transform()->localPosition();
}

void LockPin::Push() {
    // The dial pushes every pin it has passed at each reading; without this test the click and the
    // move would start over each time.
    if (pushed)
        return;
    pushed = true;
    PlayGameSound("ClickDistinct", 0.5f, true);
    engine::Tween::KillTweensOf(transform());
    engine::Tween::MoveLocal(transform(), pushedPosition, MOVE_TIME);
}

void LockPin::Pop() {
    if (!pushed)
        return;
    pushed = false;
    engine::Tween::KillTweensOf(transform());
    engine::Tween::MoveLocal(transform(), startPosition, MOVE_TIME);
}

void LockPin::Reflect(engine::FieldVisitor& v) {
    v.Field("pushedPosition", pushedPosition);
}
