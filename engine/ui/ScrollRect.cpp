/*
 * Scrolls by moving the content's transform, with distances measured in the view's local space. A
 * drag records its start in OnBeginDrag() and OnDrag() places the content from there; meanwhile
 * LateUpdate() measures the speed, and once the drag ends it uses that velocity to glide.
 * ClampOffset() gives the correction that brings the content back in range, and both paths apply
 * it after moving.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kStopSpeed = 1; // units per second under which a glide stops
// Keeps rounding errors from counting as a gap or as hidden content.
constexpr float kSlack = 0.001f;

} // namespace

void ScrollRect::Reflect(FieldVisitor& v) {
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("movementType", movementType, {"Unrestricted", "Clamped"});
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get())
        return v;
    return RectTransform::From(transform());
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = View();
    const RectTransform* c = content.get();
    Vec2 lo(0), hi(0);
    bool first = true;
    for (const Vec3& corner : c->GetWorldCorners()) {
        const Vec2 p(view->InverseTransformPoint(corner));
        lo = first ? p : glm::min(lo, p);
        hi = first ? p : glm::max(hi, p);
        first = false;
    }
    Rect bounds = Rect::FromMinMax(lo, hi);
    const Vec2 viewSize = view->size();
    const Vec2 pivot = c->pivot();
    if (bounds.width < viewSize.x) {
        bounds.x -= (viewSize.x - bounds.width) * pivot.x;
        bounds.width = viewSize.x;
    }
    // Content smaller than the view counts as view-sized, with the extra shared out by its pivot:
    // 100 high in a 300 high view with pivot.y 1, it gains 200 below and so rests at the top.
    if (bounds.height < viewSize.y) {
        bounds.y -= (viewSize.y - bounds.height) * pivot.y;
        bounds.height = viewSize.y;
    }
    return bounds;
}

Vec2 ScrollRect::ClampOffset() const {
    Vec2 offset(0);
    if (movementType == MovementType::Unrestricted)
        return offset;
    const Rect view = View()->rect();
    const Rect bounds = ContentBounds();
    const bool axes[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i])
            continue;
        const float minOffset = view.min()[i] - bounds.min()[i];
        const float maxOffset = view.max()[i] - bounds.max()[i];
        // Bounds are at least as large as the view, so only one end can show a gap: with a view of
        // 0 to 300, bounds of 20 to 620 need -20 and bounds of -350 to 250 need 50.
        if (minOffset < -kSlack)
            offset[i] = minOffset;
        else if (maxOffset > kSlack)
            offset[i] = maxOffset;
    }
    return offset;
}

Vec2 ScrollRect::PointerInView(Vec2 screenPoint) const {
    return Vec2(View()->InverseTransformPoint(Vec3(screenPoint, 0)));
}

Vec2 ScrollRect::ContentPositionInView() const {
    return Vec2(View()->InverseTransformPoint(content->position()));
}

void ScrollRect::MoveContent(Vec2 step) {
    if (step == Vec2(0))
        return;
    const RectTransform* view = View();
    // Subtracting the transformed origin leaves the view's rotation and scale and removes its
    // position.
    const Vec3 worldStep = view->TransformPoint(Vec3(step, 0)) - view->TransformPoint(Vec3(0));
    content->SetPosition(content->position() + worldStep);
}

Vec2 ScrollRect::normalizedPosition() const {
    if (!content)
        return Vec2(0);
    const Rect view = View()->rect();
    const Rect bounds = ContentBounds();
    Vec2 out(0);
    for (int i = 0; i < 2; ++i) {
        // 0 means the lower or left edges meet and 1 the upper or right ones; a view of 0 to 300
        // over bounds of -150 to 450 gives 150 / 300 = 0.5.
        const float hidden = bounds.size()[i] - view.size()[i];
        if (hidden <= kSlack)
            out[i] = view.min()[i] > bounds.min()[i] ? 1.f : 0.f;
        else
            out[i] = (view.min()[i] - bounds.min()[i]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    if (!content)
        return;
    const Rect view = View()->rect();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.size()[axis] - view.size()[axis];
    if (hidden <= kSlack)
        return;
    if (movementType == MovementType::Clamped)
        value = std::clamp(value, 0.f, 1.f);
    Vec2 step(0);
    // For a view of 0 to 300 and bounds of -150 to 450, value 1 gives a step of -150, which brings
    // the upper edges together.
    step[axis] = view.min()[axis] - value * hidden - bounds.min()[axis];
    MoveContent(step);
    // Stops a drag in progress from measuring this jump as speed.
    previousPosition_ = ContentPositionInView();
    velocity_[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedAxis(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedAxis(1, value);
}

void ScrollRect::OnPointerDown(const PointerEventData&) {
    // Touching a gliding list stops it.
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!content)
        return;
    StopMovement();
    dragging_ = true;
    pointerStart_ = PointerInView(data.position);
    contentStart_ = ContentPositionInView();
    previousPosition_ = contentStart_;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_ || !content)
        return;
    const Vec2 current = ContentPositionInView();
    // Measured from the start of the drag, so travel lost to clamping does not build up and the
    // content meets the pointer again.
    Vec2 target = contentStart_ + (PointerInView(data.position) - pointerStart_);
    if (!horizontal)
        target.x = current.x;
    if (!vertical)
        target.y = current.y;
    MoveContent(target - current);
    MoveContent(ClampOffset());
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content)
        return;
    const float dt = Time::deltaTime();
    // The measured speed below is divided by dt.
    if (dt <= 0)
        return;
    if (dragging_) {
        if (inertia) {
            const Vec2 measured = (ContentPositionInView() - previousPosition_) / dt;
            // Smooths the speed: at dt 0.02 the new reading weighs 0.2, and from 0.1 on it
            // replaces the old speed.
            velocity_ = glm::mix(velocity_, measured, std::min(1.f, dt * 10));
        }
    } else {
        Vec2 step(0);
        const bool axes[2] = {horizontal, vertical};
        for (int i = 0; i < 2; ++i) {
            if (!axes[i] || !inertia) {
                velocity_[i] = 0;
                continue;
            }
            // decelerationRate is the share of speed left after one second: 0.25 leaves half after
            // half a second.
            velocity_[i] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_[i]) < kStopSpeed)
                velocity_[i] = 0;
            step[i] = velocity_[i] * dt;
        }
        MoveContent(step);
        // A glide stops at the ends; content that shrank or was moved out of range comes back.
        const Vec2 offset = ClampOffset();
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0)
                velocity_[i] = 0;
        MoveContent(offset);
    }
    previousPosition_ = ContentPositionInView();
}

} // namespace engine
