/*
 * Keeps an element's rect values (anchors, pivot, anchored position, size delta) and its
 * transform's local position in step. Setters store a value and call Relayout, which moves the
 * transform and, through UpdateRect, lays out the children again when the rect changed. Moves made
 * on the transform itself arrive in OnTransformChanged and are written back to the anchored
 * position. placedParent_ and placedLocal_ hold the parent and position last taken into account,
 * which tells outside changes from the class's own.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/FieldVisitor.h"

#include <cmath>

namespace engine {

RectTransform::RectTransform() : rect_(ComputeRect()) {}

void RectTransform::Reflect(FieldVisitor& v) {
    Sync();
    v.Field("anchorMin", anchorMin_);
    v.Field("anchorMax", anchorMax_);
    v.Field("pivot", pivot_);
    v.Field("anchoredPosition", anchoredPosition_);
    v.Field("sizeDelta", sizeDelta_);
    // The fields may have been written directly, past the setters, so the transform and rect are
    // brought in line here.
    Relayout();
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    SetAnchors(v, anchorMax_);
}

void RectTransform::SetAnchorMax(Vec2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    if (min == anchorMin_ && max == anchorMax_)
        return;
    anchorMin_ = min;
    anchorMax_ = max;
    Relayout();
}

void RectTransform::SetPivot(Vec2 v) {
    Sync();
    if (v == pivot_)
        return;
    pivot_ = v;
    Relayout();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Sync must come before the store: adopting a new parent can re-read anchoredPosition_ from
    // the transform, which would overwrite v.
    Sync();
    if (v == anchoredPosition_)
        return;
    anchoredPosition_ = v;
    Relayout();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    Sync();
    if (v == sizeDelta_)
        return;
    sizeDelta_ = v;
    Relayout();
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vec2(1) - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Moves the lower-left edges and leaves the upper-right ones in place. With pivot 0.5,
    // position 0 and size 100, moving the minimum from -50 to -30 gives position 10 and size 80,
    // so the maximum stays at 50. offsetMin() also syncs before the fields change.
    const Vec2 delta = v - offsetMin();
    anchoredPosition_ += delta * (Vec2(1) - pivot_);
    sizeDelta_ -= delta;
    Relayout();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 delta = v - offsetMax();
    // The pivot's share of the step goes to the position, which keeps offsetMin where it was.
    anchoredPosition_ += delta * pivot_;
    sizeDelta_ += delta;
    Relayout();
}

Rect RectTransform::rect() const {
    Sync();
    return rect_;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vec2 delta = sizeDelta();
    // The size delta is what remains after the anchors' share: in a parent 400 wide, anchors 0.25
    // and 0.75 give 200, so a size of 300 needs a delta of 100.
    delta[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().size() * (anchorMax_ - anchorMin_));
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint(Vec3(r.x, r.y, 0)), TransformPoint(Vec3(r.x, r.y + r.height, 0)),
            TransformPoint(Vec3(r.x + r.width, r.y + r.height, 0)),
            TransformPoint(Vec3(r.x + r.width, r.y, 0))};
}

Rect RectTransform::worldRect() const {
    const auto corners = GetWorldCorners();
    // All four corners are compared, because rotation or a negative scale can make any of them the
    // lowest or highest.
    Vec2 lo(corners[0]), hi(corners[0]);
    for (const Vec3& c : corners) {
        lo = glm::min(lo, Vec2(c));
        hi = glm::max(hi, Vec2(c));
    }
    return Rect::FromMinMax(lo, hi);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    // Going to local space undoes rotation and scale, so the plain rect test also works for a
    // turned element.
    const Vec3 local = InverseTransformPoint(Vec3(screenPoint, position().z));
    return rect().Contains(Vec2(local));
}

RectTransform::ScreenPlacement RectTransform::screenPlacement(const Mat4* space) const {
    // Read off the world matrix: its first two columns are the element's scaled x and y axes.
    const Rect r = rect();
    const Mat4 world = space ? *space * localToWorldMatrix() : localToWorldMatrix();
    const Vec2 axisX(world[0]), axisY(world[1]), at(world[3]);
    ScreenPlacement p;
    p.scale = Vec2(glm::length(axisX), glm::length(axisY));
    // The rect is scaled about the pivot point but not rotated; the angle is passed on separately.
    // A centred 100x50 element at (400, 300) with scale 2 gives x 300, y 250 and size 200x100.
    p.rect = {at.x + r.x * p.scale.x, at.y + r.y * p.scale.y, r.width * p.scale.x, r.height * p.scale.y};
    p.rotationDegrees = glm::degrees(std::atan2(axisX.y, axisX.x));
    p.pivot = pivot_;
    return p;
}

void RectTransform::OnTransformChanged() {
    // Local positions under two different parents cannot be compared, so a change of parent is not
    // treated as a step.
    if (parent() != placedParent_) {
        AdoptParent();
        return;
    }
    // Someone moved the transform itself: the anchored position takes the same step.
    const Vec2 local(localPosition());
    if (local != placedLocal_) {
        anchoredPosition_ += local - placedLocal_;
        placedLocal_ = local;
    }
}

Rect RectTransform::ParentRect() const {
    // Without a RectTransform parent the reference rect is zero at the origin, so the anchors have
    // no effect and the size is the size delta.
    if (const auto* p = RectTransform::From(parent()))
        return p->rect();
    return {};
}

Vec2 RectTransform::AnchorReference() const {
    const Rect parentRect = ParentRect();
    // With anchors apart, the pivot picks the point between them: anchors 0 and 1 with pivot 0.25
    // refer to a quarter of the parent's width.
    const Vec2 anchor = glm::mix(anchorMin_, anchorMax_, pivot_);
    return parentRect.min() + parentRect.size() * anchor;
}

Rect RectTransform::ComputeRect() const {
    const Vec2 size = ParentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::Sync() const {
    if (parent() != placedParent_)
        const_cast<RectTransform*>(this)->AdoptParent();
}

void RectTransform::AdoptParent() {
    const bool firstParent = !adopted_;
    adopted_ = true;
    // Recorded before Relayout runs, whose own Sync then finds the parents equal and does not come
    // back here.
    placedParent_ = parent();
    const Vec2 local(localPosition());
    if (firstParent && local == placedLocal_) {
        // A new element, not moved yet: it goes where its rect values say.
        Relayout();
        return;
    }
    // Otherwise it stays where it is, and its anchored position is re-read from there.
    placedLocal_ = local;
    // The reverse of the sum in Relayout: the position is kept and the anchored value is solved
    // from it.
    anchoredPosition_ = placedLocal_ - AnchorReference();
    UpdateRect();
}

void RectTransform::Relayout() {
    Sync();
    const Vec2 local = AnchorReference() + anchoredPosition_;
    if (local != Vec2(localPosition())) {
        // Stored before the move, so that OnTransformChanged sees no difference and does not add
        // the step to the anchored position again.
        placedLocal_ = local;
        SetLocalPosition(Vec3(local, localPosition().z));
    }
    UpdateRect();
}

void RectTransform::UpdateRect() {
    const Rect updated = ComputeRect();
    // An unchanged rect ends the pass here, since the children's placement depends on this rect
    // and not on where the element stands.
    if (updated == rect_)
        return;
    // Stored before the loop, because the children read it through ParentRect while they are laid
    // out.
    rect_ = updated;
    for (Transform* child : children())
        if (auto* r = RectTransform::From(child))
            r->Relayout();
}

} // namespace engine
