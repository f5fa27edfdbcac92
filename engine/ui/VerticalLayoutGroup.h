#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Stacks the children from the top down, spacing apart.  With control of a child's size the
// group sets it: the width to the inner width (force expand) or the child's preferred width, the
// height to the preferred height, shared out to fill the group when force expand is on.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    const char* typeName() const override { return "VerticalLayoutGroup"; }
    void Reflect(FieldVisitor& v) override;
    void ApplyLayout() override;
    Vec2 PreferredSize() const override;

private:
    Vec2 ChildSize(const RectTransform& child) const;
};

} // namespace engine
