/*
 * Runs two rotation tweens on a repeating timer, the second starting when the first completes.
 */
#include "game/effects/RotateMe.h"

#include "engine/tween/Tween.h"

void RotateMe::Start() {
    InvokeRepeating("Flip", FIRST_DELAY, INTERVAL, [this] { Flip(); });
}

void RotateMe::Flip() {
    // Both turns take 1.6 seconds together, well within the 6-second interval.
    engine::Tween::RotateBy(transform(), {180, 0, 0}, TURN_TIME)
        .SetEase(engine::Ease::InOutBack)
        .OnComplete([this] {
            engine::Tween::RotateBy(transform(), {0, 90, 0}, TURN_TIME).SetEase(engine::Ease::OutBack);
        });
}
