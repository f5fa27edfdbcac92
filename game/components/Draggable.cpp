/*
 * Keeps a target position in the parent's space and eases the object towards it every frame. A
 * press fixes the depth, Update moves the target while the press lasts, and both the easing and
 * the Update event go on after release.
 */
#include "game/components/Draggable.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "game/components/GameSound.h"
#include "game/puzzles/DragMath.h"

namespace {
constexpr float PRESS_VOLUME = 0.5f;
}

void Draggable::Init() {
    // Otherwise the object would ease towards its parent's origin before the first press.
    targetPosition = transform()->localPosition();
}

void Draggable::OnColliderDown() {
    // Like every pointer-driven component, it leaves a press on the UI in front of it alone.
    if (IsPointerOverUI())
        return;
    if (!soundId.empty())
        PlayGameSound(soundId, PRESS_VOLUME, true);
    screenPoint = DragMath::ScreenPointOf(transform());
    dragging = true;
}

void Draggable::OnColliderUp() {
    dragging = false;
}

void Draggable::OnEnabled(bool flag) {
    if (!flag)
        dragging = false;
}

void Draggable::Update() {
    engine::Transform* t = transform();
    if (dragging) {
        // The offset is in world space, so it is added before the conversion; the box is in parent
        // space, so clamping comes after.
        const engine::Vec3 finger =
            DragMath::ToParentSpace(t, DragMath::FingerWorldPoint(t, screenPoint.z) + offset);
        targetPosition = DragMath::ClampToBox(finger, restrictionsMin, restrictionsMax);
    }
    DragMath::EaseTowards(t, targetPosition, velocity, easing);
    DispatchEvent(ComponentEventType::Update);
}

void Draggable::Reflect(engine::FieldVisitor& v) {
    BaseComponent::Reflect(v);
    v.Field("restrictionsMin", restrictionsMin);
    v.Field("restrictionsMax", restrictionsMax);
    v.Field("offset", offset);
    v.Field("easing", easing);
    v.Field("soundId", soundId);
}
