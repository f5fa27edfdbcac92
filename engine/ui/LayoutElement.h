#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// Overrides how layout groups and size fitters treat an element.  A negative preferred size
// means "not set".
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;

    const char* typeName() const override { return "LayoutElement"; }
    void Reflect(FieldVisitor& v) override;
};

// The size an element would like: a layout element's preferred size, else what its own layout
// group needs, else its picture's size, else its current size (text is not measured headless).
Vec2 PreferredSizeOf(const RectTransform& element);
// Whether a layout group places this element (active, and not told to ignore layout).
bool TakesPartInLayout(const RectTransform& element);

} // namespace engine
