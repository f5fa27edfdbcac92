/*
 * Turns one lock wheel on a tap and reports to its puzzle when the turn has settled.
 */
#include "game/components/LockNumber.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/components/GameSound.h"
#include "game/components/Puzzle.h"

namespace {
constexpr float CLICK_VOLUME = 0.5f;
constexpr float TURN_TIME = 0.2f;
} // namespace

// The pose is origin plus step times digit, so digit 3 stands at 53 + 3 * 35.75 = 160.25 degrees.
LockNumber::LockNumber()
    : turns_(currentNumber, busy,
             {.count = DIGITS,
              .turnTime = TURN_TIME,
              .pose = {.origin = {0, 0, ZERO_ANGLE}, .step = {0, 0, STEP_ANGLE}}}) {
    // main is read when the turn settles, so the scene can fill it in after construction.
    turns_.onSettled = [this] {
        if (main)
            main->OnUpdate(nullptr);
    };
}

void LockNumber::OnColliderDown() {
    if (busy || IsPointerOverUI())
        return;
    ++currentNumber;
    Rotate();
}

void LockNumber::Rotate() {
    PlayGameSound("ClickDistinct", CLICK_VOLUME, true);
    turns_.Turn(transform());
}

void LockNumber::Reflect(engine::FieldVisitor& v) {
    BaseComponent::Reflect(v);
    v.Field("currentNumber", currentNumber);
    v.Field("main", main);
}
