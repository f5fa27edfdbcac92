#include "game/components/Rotator.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"
#include "game/puzzles/DragMath.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float RELEASE_VOLUME = 0.5f;
// Within this many degrees the shown angle lands on the target.
constexpr float ARRIVAL_TOLERANCE = 0.1f;
// Snap candidates must be nearer than this.
constexpr float SNAP_RANGE = 5000;
} // namespace

void Rotator::Init() {
    angleOffset = 0;
    value = targetAngle;
    // Recorded now as well as at each press, so a target set before the first press (by the
    // scene, a skip or a script) turns the object from its real pose.
    RecordStartRotation();
}

void Rotator::RecordStartRotation() {
    startAngle = glm::inverse(engine::AngleAxis(currentAngle, axis)) * transform()->localRotation();
}

float Rotator::FingerAngle() const {
    const engine::Vec2 finger = DragMath::FingerScreenPosition();
    return glm::degrees(std::atan2(finger.y - screenPoint.y, finger.x - screenPoint.x));
}

void Rotator::OnColliderDown() {
    if (isBusy || IsPointerOverUI())
        return;
    RecordStartRotation();
    screenPoint = DragMath::ScreenPointOf(transform());
    angle = FingerAngle();
    dragging = true;
    moved = false;
    DispatchEvent(ComponentEventType::Start);
}

void Rotator::Update() {
    if (!doUpdate)
        return;
    delta = 0;
    if (dragging)
        FollowFinger();
    if (currentAngle == targetAngle)
        return;
    // Each frame covers 1/easing of the gap; an easing under 1 would overshoot for ever.
    float shown = currentAngle + (targetAngle - currentAngle) / std::max(easing, 1.0f);
    if (std::abs(targetAngle - shown) < ARRIVAL_TOLERANCE)
        shown = targetAngle;
    ShowAngle(shown);
    DispatchEvent(ComponentEventType::Update);
}

void Rotator::FollowFinger() {
    const float fingerAngle = FingerAngle();
    // Clockwise on screen makes delta positive.
    delta = engine::DeltaAngle(fingerAngle, angle);
    angle = fingerAngle;
    if ((direction == RotatorDirection::Right && delta < 0) ||
        (direction == RotatorDirection::Left && delta > 0))
        delta = 0;
    targetAngle += reverse ? delta : -delta;
    if (std::abs(delta) > reactionThreshold)
        moved = true;
    if (clamp)
        targetAngle = std::clamp(targetAngle, std::min(minAngle, maxAngle), std::max(minAngle, maxAngle));
    value = targetAngle;
}

void Rotator::ShowAngle(float shown) {
    engine::Transform* t = transform();
    if (isMoveSpaceLocal)
        t->SetLocalRotation(t->localRotation() * engine::AngleAxis(shown - currentAngle, axis));
    else
        t->SetLocalRotation(engine::AngleAxis(shown + angleOffset, axis) * startAngle);
    currentAngle = shown;
}

void Rotator::OnColliderUp() {
    if (!dragging)
        return;
    dragging = false;
    if (!soundId.empty())
        PlayGameSound(soundId, RELEASE_VOLUME, true);
    if (!moved)
        OnTap();
    if (snap)
        SnapToNearestAngle();
    DispatchEvent(ComponentEventType::Stop);
}

void Rotator::SnapToNearestAngle() {
    // The shown angle comes back into one turn; the pose is the same.
    const float wrapped = engine::Repeat(currentAngle, 360);
    targetAngle = wrapped;
    currentAngle = wrapped;
    // Plain distance, no wrap-around: at 350 degrees, 270 is nearer than 0.  Puzzles are laid
    // out with that in mind.
    float nearest = SNAP_RANGE;
    for (size_t i = 0; i < snapAngles.size(); ++i)
        if (std::abs(snapAngles[i] - wrapped) < nearest) {
            nearest = std::abs(snapAngles[i] - wrapped);
            targetAngle = snapAngles[i];
            snapPosition = static_cast<int>(i);
        }
    // The Stop that follows reports the angle the rotator settles on.
    value = targetAngle;
}

void Rotator::OnTap() {
    if (!doUpdate || !canReactOnTap)
        return;
    doUpdate = false;
    canReactOnTap = false;
    isBusy = true;
    engine::Transform* t = transform();
    const bool local = isReactSpaceLocal;
    reactionStartRotation = local ? t->localEulerAngles() : t->eulerAngles();
    const engine::Vec3 turn = (local ? localReactionAxis : axis) * reactionSize;
    auto turnTo = [t, local, this](const engine::Vec3& euler) {
        return (local ? engine::Tween::RotateLocalEuler(t, euler, reactionSpeed)
                      : engine::Tween::RotateEuler(t, euler, reactionSpeed))
            .SetEase(engine::Ease::OutCubic);
    };
    engine::Sequence wiggle = engine::Sequence::Create(gameObject());
    wiggle.Append(turnTo(reactionStartRotation + turn)).Append(turnTo(reactionStartRotation));
    wiggle.OnComplete([this] {
        doUpdate = true;
        canReactOnTap = true;
        isBusy = false;
    });
}

void Rotator::OnEnabled(bool flag) {
    if (flag)
        return;
    dragging = false;
    Finish();
}

void Rotator::Finish() {
    // Before start-up there is no pose to turn from yet, and during a wiggle the tween owns it.
    if (!isStarted() || isBusy || currentAngle == targetAngle)
        return;
    ShowAngle(targetAngle);
}

void Rotator::Reflect(engine::FieldVisitor& v) {
    BaseComponent::Reflect(v);
    v.Field("direction", direction, {"All", "Left", "Right"});
    v.Field("axis", axis);
    v.Field("targetAngle", targetAngle);
    v.Field("currentAngle", currentAngle);
    v.Field("maxAngle", maxAngle);
    v.Field("minAngle", minAngle);
    v.Field("easing", easing);
    v.Field("isMoveSpaceLocal", isMoveSpaceLocal);
    v.Field("reverse", reverse);
    v.Field("clamp", clamp);
    v.Field("snap", snap);
    v.Field("snapAngles", snapAngles);
    v.Field("reactionSize", reactionSize);
    v.Field("reactionSpeed", reactionSpeed);
    v.Field("reactionThreshold", reactionThreshold);
    v.Field("isReactSpaceLocal", isReactSpaceLocal);
    v.Field("canReactOnTap", canReactOnTap);
    v.Field("soundId", soundId);
    v.Field("localReactionAxis", localReactionAxis);
}
