/*
 * Moves a block along a polyline while the player drags it. A press records how far the block sits
 * from the finger, and each Update then projects the finger onto the segments' lines, takes the
 * closest and clamps the result to that segment's ends. Easing towards targetPosition is a
 * separate step.
 */
#include "game/components/BlockSlider.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "game/components/GameSound.h"
#include "game/components/PointerOverUi.h"
#include "game/puzzles/DragMath.h"

namespace {
constexpr float RELEASE_VOLUME = 0.6f;
// Projections at least this far from the finger are not taken.
constexpr float FAR_AWAY = 999;
} // namespace

void BlockSlider::Start() {
    // Targeting its own position keeps the block still until the first drag.
    targetPosition = transform()->localPosition();
    if (points.size() >= 2)
        UseSegment(0);
}

// Needs a point after first, so first may be at most points.size() - 2.
void BlockSlider::UseSegment(size_t first) {
    startPosition = points[first];
    endPosition = points[first + 1];
    direction = endPosition - startPosition;
    // Each segment is measured on its own, so unequal segments clamp at their own ends.
    distance = glm::length(direction);
}

void BlockSlider::OnColliderDown() {
    // Like every pointer-driven scene object, it leaves a press on the UI in front of it alone.
    if (IsPointerOverUi())
        return;
    dragging = true;
    screenPoint = DragMath::ScreenPointOf(transform());
    // Adding this offset back in FollowFinger keeps the block from jumping to the finger when
    // pressed.
    offset = transform()->localPosition() - DragMath::FingerInParentSpace(transform(), screenPoint.z);
}

void BlockSlider::Update() {
    if (dragging && points.size() >= 2)
        FollowFinger();
    // Runs without a drag too, so a released block still glides to its target.
    DragMath::EaseTowards(transform(), targetPosition, velocity, smoothing);
}

void BlockSlider::FollowFinger() {
    const engine::Vec3 finger = DragMath::FingerInParentSpace(transform(), screenPoint.z) + offset;
    engine::Vec3 target = finger;
    float nearest = FAR_AWAY;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const engine::Vec3 onLine = DragMath::ProjectOntoLine(finger, points[i], points[i + 1] - points[i]);
        const float gap = glm::length(onLine - finger);
        if (gap < nearest) {
            nearest = gap;
            target = onLine;
            UseSegment(i);
        }
    }
    targetPosition = target;
    const float fromStart = glm::length(target - startPosition);
    const float fromEnd = glm::length(target - endPosition);
    progress = DragMath::Ratio(fromStart, distance);
    // Lengths have no sign, so progress alone cannot show a point before the start. On a segment
    // of length 10, a point 2 before the start has fromStart 2 and fromEnd 12, which is over 10,
    // so it snaps to the start.
    if (fromStart < fromEnd && fromEnd > distance) {
        progress = 0;
        targetPosition = startPosition;
    } else if (fromStart > fromEnd && progress > 1) {
        progress = 1;
        targetPosition = endPosition;
    }
}

void BlockSlider::OnColliderUp() {
    // A press that the UI took never began a drag, so its release makes no sound.
    if (!dragging)
        return;
    dragging = false;
    if (isEnabled)
        PlayGameSound("Woosh", RELEASE_VOLUME, true);
}

void BlockSlider::Reflect(engine::FieldVisitor& v) {
    v.Field("points", points);
    v.Field("smoothing", smoothing);
    v.Field("isEnabled", isEnabled);
}
