#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    void Reflect(FieldVisitor& v);
};

// Places the element's active children; the canvas runs it every frame, after the size fitters.
// Children it places are anchored to the element's upper-left corner.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Reflect(FieldVisitor& v) override;
    virtual void ApplyLayout() = 0;
    // The size the element needs to hold its children with the padding.
    virtual Vec2 PreferredSize() const = 0;

protected:
    RectTransform* rectTransform() const;
    std::vector<RectTransform*> LayoutChildren() const;
    // The element's size inside the padding.
    Vec2 InnerSize() const;
    // Puts a child's upper-left corner at (left, top) below the padding-free upper-left corner.
    static void Place(RectTransform& child, float left, float top, Vec2 size);
};

} // namespace engine
