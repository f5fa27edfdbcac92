/*
 * Chains two tweens that start each other: out to local x 90, back to 60, 0.4 seconds each,
 * without end.
 */
#include "game/player/Point.h"

#include "engine/tween/Tween.h"

void Point::Awake() {
    MoveOut();
}

void Point::MoveOut() {
    engine::Tween::MoveLocalX(transform(), OUT_X, STEP_TIME)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([this] {
            engine::Tween::MoveLocalX(transform(), BACK_X, STEP_TIME)
                .SetEase(engine::Ease::InCubic)
                .OnComplete([this] { MoveOut(); });
        });
}
