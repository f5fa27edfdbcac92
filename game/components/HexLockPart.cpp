/*
 * Turns one ring by sixths through a CyclicCounter working on currentPos and busy, or sends it
 * straight to its solved angle. Either way onTurned reports the end.
 */
#include "game/components/HexLockPart.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

HexLockPart::HexLockPart()
    : turns_(currentPos, busy,
             {.count = POSITIONS,
              .turnTime = TURN_TIME,
              .ease = engine::Ease::OutBack,
              .pose = {.step = {0, SIXTH, 0}}}) {
    // onTurned is looked up when the turn settles, so it can be assigned after construction.
    turns_.onSettled = [this] {
        if (onTurned)
            onTurned();
    };
}

// A ring at 150 degrees in position 2 gets the origin 150 - 2 * 60 = 30.
void HexLockPart::Awake() {
    Touchable::Awake();
    // The ring stands at its scene angle in its scene position; the other positions follow.
    turns_.settings.pose.origin =
        transform()->localEulerAngles() - turns_.settings.pose.step * static_cast<float>(currentPos);
}

bool HexLockPart::Turn() {
    if (isBlocked || busy)
        return false;
    ++currentRotations;
    return turns_.Press(transform());
}

void HexLockPart::TurnToTarget() {
    const engine::Vec3 now = transform()->localEulerAngles();
    // Set before the tween, so IsSolved holds at once, while busy keeps Turn out until the ring
    // rests.
    currentPos = targetPos;
    busy = true;
    engine::Tween::RotateLocalEuler(transform(), {now.x, targetDeg, now.z}, TURN_TIME)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this] {
            busy = false;
            if (onTurned)
                onTurned();
        });
}

void HexLockPart::Reflect(engine::FieldVisitor& v) {
    Touchable::Reflect(v);
    v.Field("isBlocked", isBlocked);
    v.Field("targetPos", targetPos);
    v.Field("currentPos", currentPos);
    v.Field("targetDeg", targetDeg);
    v.Field("currentRotations", currentRotations);
}
