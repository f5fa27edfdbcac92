/*
 * Moves a piece along two lines that share a start point, with progress positive on one and
 * negative on the other. A press records the grab offset and the finger's position; each drag
 * frame then turns the finger's step into a new targetPosition and progress. While doUpdate is
 * set, Update writes targetPosition to the transform with or without a drag, so code that moves
 * the piece has to set targetPosition. The line lengths are cached and must be measured again when
 * a point changes.
 */
#include "game/components/SliderButton.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/components/GameSound.h"
#include "game/puzzles/DragMath.h"

namespace {
constexpr float RELEASE_VOLUME = 0.6f;
// A projection this far away means the lines are unusable; the piece then scales by where it is.
constexpr float FAR_AWAY = 999;
} // namespace

void SliderButton::Init() {
    targetPosition = transform()->localPosition();
    // Has to come before the progress below, which is measured against distance.
    MeasureLines();
    if (splitSnap)
        snapPositions = DragMath::EvenSnapPositions(splitParts);
    progress = DragMath::Ratio(glm::length(transform()->localPosition() - startPosition), distance);
    currentProgress = progress;
    UpdateValue();
}

void SliderButton::MeasureLines() {
    direction = endPosition - startPosition;
    directionPrev = endPositionPrev - startPosition;
    distance = glm::length(direction);
    distancePrev = glm::length(directionPrev);
}

// The caller sets the new points first, since the lengths are taken from them here. progress and
// value are not touched.
void SliderButton::RecalculateDistAndDir() {
    targetPosition = startPosition;
    MeasureLines();
}

// value is written before the event goes out, so receivers read the new one. Init sends an Update
// this way before any drag.
void SliderButton::UpdateValue() {
    value = DragMath::ValueAtProgress(progress, minValue, maxValue);
    DispatchEvent(ComponentEventType::Update);
}

engine::Vec3 SliderButton::FingerOnScreen() const {
    return engine::Vec3(DragMath::FingerScreenPosition(), screenPoint.z);
}

void SliderButton::OnColliderDown() {
    if (IsPointerOverUI())
        return;
    dragging = true;
    moved = false;
    startProgress = progress;
    screenPoint = DragMath::ScreenPointOf(transform());
    offset = transform()->localPosition() - DragMath::FingerInParentSpace(transform(), screenPoint.z);
    // Without this the first step would be measured from where the previous drag ended.
    currentScreenPos = FingerOnScreen();
    DispatchEvent(ComponentEventType::Start);
}

// With a still finger, an offset of 0.5 and a frame of 0.02 s, the step is 0.01.
engine::Vec3 SliderButton::DriftingScreenStep(const engine::Vec3& finger) const {
    return (finger - currentScreenPos + offset) * engine::Time::deltaTime();
}

engine::Vec3 SliderButton::ClosestAxisPoint() const {
    const engine::Vec3 onEnd =
        DragMath::ProjectOntoLine(targetPosition, startPosition, endPosition - startPosition);
    const engine::Vec3 onPrev =
        DragMath::ProjectOntoLine(targetPosition, startPosition, endPositionPrev - startPosition);
    const float toEnd = glm::length(onEnd - targetPosition);
    if (toEnd >= FAR_AWAY)
        return targetPosition;
    // Strictly less, so at equal distances, as at the shared start, the end line wins.
    return glm::length(onPrev - targetPosition) < toEnd ? onPrev : onEnd;
}

void SliderButton::Update() {
    if (!doUpdate)
        return;
    if (dragging)
        FollowFinger();
    transform()->SetLocalPosition(targetPosition);
    const float shown = DragMath::Ratio(glm::length(transform()->localPosition() - startPosition), distance);
    currentProgress = progress < 0 ? -shown : shown;
}

void SliderButton::FollowFinger() {
    const engine::Vec3 finger = FingerOnScreen();
    const engine::Vec3 step = DriftingScreenStep(finger);
    // Component by component: a step of 0.2 in x with the nearest point at x = 4 gives 0.8, which
    // a coefficient of 0.025 turns into a move of 0.02.
    const engine::Vec3 scaled = step * ClosestAxisPoint();
    const engine::Vec3& c = movementCoefficient;
    // Lying in the parent's x-z plane, the screen's x drives local z.
    const engine::Vec3 move =
        isOrientationXY ? scaled * c : engine::Vec3(scaled.z * c.z, scaled.y * c.y, scaled.x * c.x);
    engine::Vec3 f = transform()->localPosition() + move;
    // At exactly 0 the move is not projected, so from the start the piece can leave towards either
    // end.
    if (progress > 0)
        f = DragMath::ProjectOntoLine(f, startPosition, endPosition - startPosition);
    else if (progress < 0)
        f = DragMath::ProjectOntoLine(f, startPosition, endPositionPrev - startPosition);
    targetPosition = f;

    const float fromStart = glm::length(f - startPosition);
    const float fromEnd = glm::length(targetPosition - endPosition);
    const float fromPrevEnd = glm::length(targetPosition - endPositionPrev);
    // How near each end is, relative to its line's length, tells which way the piece has gone.
    const float endShare = DragMath::Ratio(fromEnd, glm::length(startPosition - endPosition));
    const float prevShare = DragMath::Ratio(fromPrevEnd, glm::length(startPosition - endPositionPrev));

    // With the start at 0, the end at 10 and the previous end at -5 on one axis, a piece at 2 has
    // shares 0.8 and 1.4, so progress is 2 / 10 = 0.2. At -1 the shares are 1.1 and 0.8, and
    // progress is -(1 / 5) = -0.2.
    progress = DragMath::Ratio(fromStart, distance);
    if (endShare > prevShare)
        progress = -DragMath::Ratio(fromStart, distancePrev);

    if (endShare < prevShare) {
        // Nearer the start than the end, yet further from the end than the line is long: the piece
        // is behind the start and is put back on it.
        if (fromStart < fromEnd && fromEnd > distance) {
            progress = 0;
            targetPosition = startPosition;
        } else if (fromStart > fromEnd && progress > 1) {
            progress = 1;
            targetPosition = endPosition;
        }
    } else if (endShare > prevShare) {
        if (fromStart < fromPrevEnd && fromPrevEnd > distancePrev) {
            progress = 0;
            targetPosition = startPosition;
        } else if (fromStart > fromPrevEnd && progress < -1) {
            progress = -1;
            targetPosition = endPositionPrev;
        }
    }
    UpdateValue();
    currentScreenPos = finger;
}

void SliderButton::OnColliderUp() {
    // The release of a press it ignored (over the UI) or let go of (disabled, sent back to the
    // start) is no Stop of a drag.
    if (!dragging)
        return;
    dragging = false;
    if (!isEnabled)
        return;
    PlayGameSound("Woosh", RELEASE_VOLUME, true);
    moved = false;
    DispatchEvent(ComponentEventType::Stop);
}

// With the drag dropped here, the later release returns early from OnColliderUp, with no sound and
// no Stop.
void SliderButton::OnEnabled(bool flag) {
    if (!flag)
        dragging = false;
}

void SliderButton::SetPositionFromProgress(bool instant) {
    targetPosition = startPosition + (endPosition - startPosition) * progress;
    if (instant)
        transform()->SetLocalPosition(targetPosition);
}

void SliderButton::ReturnToStart() {
    // Switching off is what ends the drag, since OnEnabled(false) clears dragging; a finger still
    // held down then no longer moves the piece.
    Enable(false, true);
    progress = 0;
    targetPosition = startPosition;
    Enable(true, true);
}

void SliderButton::Reflect(engine::FieldVisitor& v) {
    BaseComponent::Reflect(v);
    v.Field("startPosition", startPosition);
    v.Field("endPosition", endPosition);
    v.Field("endPositionPrev", endPositionPrev);
    v.Field("splitSnap", splitSnap);
    v.Field("splitParts", splitParts);
    v.Field("snapPositions", snapPositions);
    v.Field("movementCoefficient", movementCoefficient);
    v.Field("isOrientationXY", isOrientationXY);
}
