/*
 * Blends a graphic's color, its tint and the alpha of its groups into the color it is drawn with.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Reflect(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}

Vec4 Graphic::DrawColor(float groupAlpha) const {
    Vec4 c = color * tint_;
    // Only alpha takes the group's value: 0.5 under a group alpha of 0.5 draws at 0.25.
    c.w *= groupAlpha;
    return c;
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::From(transform());
}

} // namespace engine
