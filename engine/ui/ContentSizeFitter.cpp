/*
 * Measures an element's preferred size and writes it to the axes set to PreferredSize, leaving any
 * other axis as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Reflect(FieldVisitor& v) {
    v.Field("horizontalFit", horizontalFit, {"Unconstrained", "PreferredSize"});
    v.Field("verticalFit", verticalFit, {"Unconstrained", "PreferredSize"});
}

void ContentSizeFitter::ApplyFit() {
    auto* self = RectTransform::From(transform());
    if (!self || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained))
        return;
    // Both axes are measured before either is written, so setting the width doesn't alter the
    // height used in this call.
    const Vec2 preferred = PreferredSizeOf(*self);
    if (horizontalFit == FitMode::PreferredSize)
        self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (verticalFit == FitMode::PreferredSize)
        self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

} // namespace engine
