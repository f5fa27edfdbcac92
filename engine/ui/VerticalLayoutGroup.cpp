/*
 * Measures and places children in a vertical stack. ChildSize decides a child's size before any
 * stretching, and both PreferredSize and ApplyLayout build on it; ApplyLayout then shares out
 * spare height, aligns the stack and places the children from the top down.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void VerticalLayoutGroup::Reflect(FieldVisitor& v) {
    LayoutGroup::Reflect(v);
    v.Field("spacing", spacing);
    v.Field("childControlWidth", childControlWidth);
    v.Field("childControlHeight", childControlHeight);
    v.Field("childForceExpandWidth", childForceExpandWidth);
    v.Field("childForceExpandHeight", childForceExpandHeight);
}

// An axis the group does not control keeps the child's current size; with neither controlled, the
// preferred size is not asked for.
Vec2 VerticalLayoutGroup::ChildSize(const RectTransform& child) const {
    const Vec2 current = child.size();
    if (!childControlWidth && !childControlHeight)
        return current;
    const Vec2 preferred = PreferredSizeOf(child);
    return {childControlWidth ? preferred.x : current.x, childControlHeight ? preferred.y : current.y};
}

Vec2 VerticalLayoutGroup::PreferredSize() const {
    const auto children = LayoutChildren();
    float width = 0, height = 0;
    for (const RectTransform* child : children) {
        const Vec2 size = ChildSize(*child);
        width = std::max(width, size.x);
        height += size.y;
    }
    // Without this check, size() - 1 would wrap round to a huge number for an empty group.
    if (!children.empty())
        height += spacing * static_cast<float>(children.size() - 1);
    return {width + static_cast<float>(padding.left + padding.right),
            height + static_cast<float>(padding.top + padding.bottom)};
}

void VerticalLayoutGroup::ApplyLayout() {
    const auto children = LayoutChildren();
    if (children.empty())
        return;
    const Vec2 inner = InnerSize();
    std::vector<Vec2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSize(*child));
        total += sizes.back().y;
    }
    // Spare height is split equally: heights 20 and 30 with spacing 10 make 60, so an inner height
    // of 100 adds 20 to each child. Setting total to the inner height leaves nothing for the
    // alignment below to shift.
    if (childControlHeight && childForceExpandHeight && total < inner.y) {
        const float extra = (inner.y - total) / static_cast<float>(children.size());
        for (Vec2& s : sizes)
            s.y += extra;
        total = inner.y;
    }
    // The leftover is negative when the children overflow: 120 in 100, middle aligned, starts 10
    // above the padding edge.
    float top = static_cast<float>(padding.top) + (inner.y - total) * VerticalFraction(childAlignment);
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 size = sizes[i];
        if (childControlWidth && childForceExpandWidth)
            size.x = std::max(size.x, inner.x);
        const float left =
            static_cast<float>(padding.left) + (inner.x - size.x) * HorizontalFraction(childAlignment);
        Place(*children[i], left, top, size);
        top += size.y + spacing;
    }
}

} // namespace engine
