/*
 * Supplies what concrete layout groups share: which children to place, how much room the padding
 * leaves, and how to put a child at a distance from the upper-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectOffset::Reflect(FieldVisitor& v) {
    v.Field("left", left);
    v.Field("right", right);
    v.Field("top", top);
    v.Field("bottom", bottom);
}

void LayoutGroup::Reflect(FieldVisitor& v) {
    v.Struct("padding", padding);
    ReflectTextAnchor(v, "childAlignment", childAlignment);
}

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::From(transform());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    if (const RectTransform* self = rectTransform())
        for (Transform* child : self->children())
            if (auto* r = RectTransform::From(child); r && TakesPartInLayout(*r))
                out.push_back(r);
    return out;
}

Vec2 LayoutGroup::InnerSize() const {
    const RectTransform* self = rectTransform();
    const Vec2 size = self ? self->size() : Vec2(0);
    // Turns negative when the padding is larger than the element.
    return size - Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LayoutGroup::Place(RectTransform& child, float left, float top, Vec2 size) {
    // Both anchors sit on the parent's upper-left corner, so sizeDelta is the size, and y is
    // negated below because it grows upwards.
    child.SetAnchors(Vec2(0, 1), Vec2(0, 1));
    child.SetSizeDelta(size);
    const Vec2 pivot = child.pivot();
    // At left 10, top 20, a 100x50 child with a centred pivot gets (60, -45).
    child.SetAnchoredPosition(Vec2(left + size.x * pivot.x, -(top + size.y * (1 - pivot.y))));
}

} // namespace engine
