/*
 * A tap raises the number and starts a turn; when the turn ends, its callback frees the wheel,
 * folds 10 back to 0 and only then tells the puzzle.
 */
#include "game/components/LockNumber.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"
#include "game/components/Puzzle.h"

namespace {
constexpr float CLICK_VOLUME = 0.5f;
constexpr float TURN_TIME = 0.2f;
constexpr float ZERO_ANGLE = 53;
constexpr int DIGITS = 10;
} // namespace

float LockNumber::AngleOfNumber(int number) {
    // Digit 1 gives 37 + 53 - 1.25 = 88.75 degrees, and 10 gives 410.5, so the step after 9 still
    // turns forward.
    return 37.0f * static_cast<float>(number) + ZERO_ANGLE - 1.25f * static_cast<float>(number);
}

void LockNumber::OnColliderDown() {
    if (busy || IsPointerOverUI())
        return;
    ++currentNumber;
    Rotate();
}

void LockNumber::Rotate() {
    PlayGameSound("ClickDistinct", CLICK_VOLUME, true);
    // Taps are ignored until the callback clears this, so they cannot push the number past 10.
    busy = true;
    engine::Tween::RotateLocalEuler(transform(), engine::Vec3(0, 0, AngleOfNumber(currentNumber)), TURN_TIME)
        .OnComplete([this] {
            busy = false;
            if (currentNumber == DIGITS) {
                currentNumber = 0;
                transform()->SetLocalEulerAngles(engine::Vec3(0, 0, ZERO_ANGLE));
            }
            // Told after the wrap, so the puzzle reads 0 and not 10.
            if (main)
                main->OnUpdate(nullptr);
        });
}

void LockNumber::Reflect(engine::FieldVisitor& v) {
    BaseComponent::Reflect(v);
    v.Field("currentNumber", currentNumber);
    v.Field("main", main);
}
