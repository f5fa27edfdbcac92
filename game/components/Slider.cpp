/*
 * Moves an object along the straight line from startPosition to endPosition. During a drag,
 * progress says where it is heading and currentProgress where it is shown. A press starts the
 * drag, Update turns the finger into a target and eases the object towards it, and the release
 * either plays a nudge or snaps. doUpdate decides who moves the object: Update while it is on, the
 * nudge's tween while it is off.
 */
#include "game/components/Slider.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"
#include "game/puzzles/DragMath.h"

#include <cmath>

namespace {
constexpr float RELEASE_VOLUME = 0.6f;
}

void Slider::Init() {
    targetPosition = transform()->localPosition();
    RefreshAxis();
    // The even positions replace any list the scene gave.
    if (splitSnap)
        snapPositions = DragMath::EvenSnapPositions(splitParts);
    UpdateProgressFromPosition();
}

void Slider::RefreshAxis() {
    direction = endPosition - startPosition;
    distance = glm::length(direction);
}

engine::Vec3 Slider::PointAtProgress(float at) const {
    return startPosition + direction * at;
}

void Slider::UpdateProgressFromPosition() {
    RefreshAxis();
    progress = DragMath::Ratio(glm::length(transform()->localPosition() - startPosition), distance);
    currentProgress = progress;
    UpdateValue();
}

void Slider::UpdateValue() {
    value = DragMath::ValueAtProgress(progress, minValue, maxValue);
    DispatchEvent(ComponentEventType::Update);
}

void Slider::OnColliderDown() {
    if (IsPointerOverUI())
        return;
    moved = false;
    dragging = true;
    startProgress = progress;
    doUpdate = true;
    if (smoothing == 0)
        smoothing = tapSmoothing; // the nudge this press interrupts had put it aside
    // A nudge still running would fight the drag for the position. The lines above have already
    // taken back doUpdate and smoothing from it.
    engine::Tween::KillTweensOf(gameObject());
    screenPoint = DragMath::ScreenPointOf(transform());
    // Keeps the gap between finger and object, so the object does not jump when gripped off its
    // centre.
    offset = transform()->localPosition() - DragMath::FingerInParentSpace(transform(), screenPoint.z);
    DispatchEvent(ComponentEventType::Start);
}

void Slider::Update() {
    if (!doUpdate)
        return;
    RefreshAxis();
    if (dragging)
        FollowFinger();
    engine::Transform* t = transform();
    DragMath::EaseTowards(t, targetPosition, velocity, smoothing);
    // Only the shown progress changes here; value and the Update event follow progress, which
    // leads the easing.
    currentProgress = DragMath::Ratio(glm::length(t->localPosition() - startPosition), distance);
}

void Slider::FollowFinger() {
    const engine::Vec3 finger = DragMath::FingerInParentSpace(transform(), screenPoint.z) + offset;
    const engine::Vec3 onLine = DragMath::ProjectOntoLine(finger, startPosition, direction);
    targetPosition = onLine;
    const float fromStart = glm::length(onLine - startPosition);
    const float fromEnd = glm::length(onLine - endPosition);
    progress = DragMath::Ratio(fromStart, distance);
    if (fromStart < fromEnd && fromEnd > distance) {
        progress = 0; // beyond the start
        targetPosition = startPosition;
    } else if (fromStart > fromEnd && progress > 1) {
        progress = 1; // beyond the end
        targetPosition = endPosition;
    }
    // Smaller drifts leave moved false, so the release still counts as a tap.
    if (std::abs(progress - startProgress) > progressTreshold) {
        moved = true;
        startProgress = progress;
    }
    UpdateValue();
}

void Slider::OnColliderUp() {
    // Ignores the release of a press that was refused over the UI, or whose drag ended when the
    // slider was disabled.
    if (!dragging)
        return;
    dragging = false;
    if (!isEnabled)
        return;
    if (!moved)
        OnTap();
    if (!soundId.empty())
        PlayGameSound(soundId, RELEASE_VOLUME, true);
    if (moved && snap)
        DoSnap();
    moved = false;
    DispatchEvent(ComponentEventType::Stop);
}

void Slider::OnTap() {
    // A nudge already playing has doUpdate off, so a second one cannot start on top of it.
    if (!doUpdate)
        return;
    RefreshAxis();
    tapSmoothing = smoothing;
    smoothing = 0;
    doUpdate = false;
    engine::Transform* t = transform();
    tapStartPosition = t->localPosition();
    // Nudges towards the farther end: with a reactionSize of 0.1, 0.3 goes to 0.4 and 0.8 to 0.7.
    tapEndPosition = PointAtProgress(progress <= 0.5f ? progress + reactionSize : progress - reactionSize);
    // Reads progress back from the tweened position, so listeners get Update events during the
    // nudge too.
    auto followNudge = [this] {
        smoothing = 0;
        UpdateProgressFromPosition();
    };
    engine::Sequence::Create(gameObject())
        .Append(engine::Tween::MoveLocal(t, tapEndPosition, reactionSpeed).SetEase(engine::Ease::OutCubic))
        .Append(engine::Tween::MoveLocal(t, tapStartPosition, reactionSpeed).SetEase(engine::Ease::InCubic))
        .OnUpdate(followNudge)
        .OnComplete([this] {
            doUpdate = true;
            smoothing = tapSmoothing;
        });
}

void Slider::DoSnap() {
    if (snapPositions.empty())
        return;
    float nearest = 2; // a candidate must be nearer than this
    for (size_t i = 0; i < snapPositions.size(); ++i) {
        const float gap = std::abs(snapPositions[i] - progress);
        // On a tie the earlier entry stays. With positions 0, 0.5 and 1, a progress of 0.6 has
        // gaps 0.6, 0.1 and 0.4 and picks index 1.
        if (gap < nearest) {
            nearest = gap;
            snapPositon = static_cast<int>(i);
        }
    }
    if (nearest >= 2)
        return;
    progress = snapPositions[static_cast<size_t>(snapPositon)];
    // Sets the target only; the following Updates ease the object there.
    SetPositionFromProgress(false);
    DispatchEvent(ComponentEventType::Snap);
}

void Slider::SetPositionFromProgress(bool instant) {
    RefreshAxis();
    targetPosition = PointAtProgress(progress);
    if (instant)
        transform()->SetLocalPosition(targetPosition);
}

void Slider::OnEnabled(bool flag) {
    if (!flag)
        dragging = false;
}

void Slider::Finish() {
    transform()->SetLocalPosition(targetPosition);
    // Without this, the next easing would start with the speed left from the interrupted one.
    velocity = engine::Vec3(0);
}

void Slider::Reflect(engine::FieldVisitor& v) {
    BaseComponent::Reflect(v);
    v.Field("startPosition", startPosition);
    v.Field("endPosition", endPosition);
    v.Field("soundId", soundId);
    v.Field("snap", snap);
    v.Field("splitSnap", splitSnap);
    v.Field("splitParts", splitParts);
    v.Field("progressTreshold", progressTreshold);
    v.Field("reactionSize", reactionSize);
    v.Field("reactionSpeed", reactionSpeed);
    v.Field("smoothing", smoothing);
    v.Field("snapPositions", snapPositions);
}
