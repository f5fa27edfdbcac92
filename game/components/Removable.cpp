/*
 * Plays tweens on the object's own transform: Remove queues a lift and a delayed drop, Move a
 * single shift, and both share StartRotation for the optional turn.
 */
#include "game/components/Removable.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/tween/Tween.h"

namespace {
// The drop starts just before the lift ends, so the object never rests at the top.
constexpr float DROP_OVERLAP = 0.01f;
constexpr float DROP_EXTRA_TIME = 0.1f;
} // namespace

void Removable::StartRotation(engine::Ease ease) {
    if (!rotate)
        return;
    // Twice effectTime spans roughly the lift and the drop. With 0.3 the turn lasts 0.6 seconds,
    // while the drop starts at 0.29 and ends at 0.29 + 0.4 = 0.69.
    engine::Tween::RotateAround(transform(), rotationAxis, rotationAmount, 2 * effectTime).SetEase(ease);
}

void Removable::Remove() {
    StartRotation(engine::Ease::Linear);
    engine::Tween::MoveLocal(transform(), topPosition, effectTime).SetEase(engine::Ease::OutCirc);
    engine::Tween::MoveLocal(transform(), bottomPosition, effectTime + DROP_EXTRA_TIME)
        .SetEase(engine::Ease::InOutCubic)
        .SetDelay(effectTime - DROP_OVERLAP);
}

void Removable::Move() {
    // The turn depends on rotate alone, so with move off the object can still turn in place.
    StartRotation(rotateEasing);
    if (move)
        engine::Tween::MoveLocal(transform(), topPosition, effectTime).SetEase(engine::Ease::OutCubic);
}

void Removable::Reflect(engine::FieldVisitor& v) {
    engine::ReflectEase(v, "rotateEasing", rotateEasing);
    v.Field("topPosition", topPosition);
    v.Field("bottomPosition", bottomPosition);
    v.Field("rotationAxis", rotationAxis);
    v.Field("rotationAmount", rotationAmount);
    v.Field("effectTime", effectTime);
    v.Field("rotate", rotate);
    v.Field("move", move);
}
