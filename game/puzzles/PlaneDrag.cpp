/*
 * Turns finger positions into an eased local position. Press records depth, start position and
 * grab offset; each Update during a drag derives a finger target, constrains it and eases towards
 * it. Release leaves target as it was, so the piece still travels to its last target.
 */
#include "game/puzzles/PlaneDrag.h"

#include "engine/core/Transform.h"
#include "game/puzzles/DragMath.h"

#include <cmath>

PlaneDrag::PlaneDrag() : PlaneDrag(Settings{}) {}

void PlaneDrag::Press(const engine::Transform* piece, std::optional<Axis> onlyAxis) {
    dragging_ = true;
    axis_ = onlyAxis;
    pressDepth_ = DragMath::ScreenPointOf(piece).z;
    pressPosition_ = piece->localPosition();
    target = pressPosition_;
    // Piece minus finger at the press: adding this back in FingerTarget makes the first target
    // equal the start position, so the piece does not jump.
    grabOffset_ = settings.keepGrab ? pressPosition_ - DragMath::FingerInParentSpace(piece, pressDepth_)
                                    : engine::Vec3(0);
}

engine::Vec3 PlaneDrag::FingerTarget(const engine::Transform* piece) const {
    if (settings.keepGrab)
        return DragMath::FingerInParentSpace(piece, pressDepth_) + grabOffset_;
    return DragMath::ToParentSpace(piece,
                                   DragMath::FingerWorldPoint(piece, pressDepth_) + settings.fingerOffset);
}

// The axis chosen here is kept until the next Press. With lockDistance 0.1, a finger target (0.15,
// 0.05) away from the press position locks X, and y and z then stay at their pressed values unless
// the clamp moves them.
std::optional<engine::Vec3> PlaneDrag::Constrain(const engine::Vec3& wanted) {
    engine::Vec3 to = wanted;
    if (!axis_ && settings.lockToFirstAxis) {
        const float alongX = std::abs(wanted.x - pressPosition_.x);
        const float alongY = std::abs(wanted.y - pressPosition_.y);
        if (alongX < settings.lockDistance && alongY < settings.lockDistance)
            return std::nullopt;
        // A diagonal start counts as vertical.
        axis_ = alongX <= alongY ? Axis::Y : Axis::X;
    }
    if (axis_) {
        if (*axis_ == Axis::X)
            to.y = pressPosition_.y;
        else
            to.x = pressPosition_.x;
        to.z = pressPosition_.z;
    }
    return settings.clamp ? DragMath::ClampToBox(to, settings.min, settings.max) : to;
}

void PlaneDrag::Update(engine::Transform* piece) {
    if (dragging_) {
        const std::optional<engine::Vec3> to = Constrain(FingerTarget(piece));
        // Until the finger has chosen an axis the piece holds still, easing included.
        if (!to)
            return;
        target = *to;
    }
    DragMath::EaseTowards(piece, target, velocity, settings.smoothTime);
}

void PlaneDrag::Place(engine::Transform* piece, const engine::Vec3& position) {
    target = position;
    velocity = engine::Vec3(0);
    piece->SetLocalPosition(position);
}
