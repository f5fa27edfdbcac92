/*
 * Answers what size an element wants and whether its parent's layout group should place it. Both
 * answers read the components found through UiPartsOf(), and a disabled one counts as absent.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Reflect(FieldVisitor& v) {
    v.Field("ignoreLayout", ignoreLayout);
    v.Field("preferredWidth", preferredWidth);
    v.Field("preferredHeight", preferredHeight);
}

Vec2 PreferredSizeOf(const RectTransform& element) {
    const UiParts& parts = UiPartsOf(element);
    Vec2 size = element.size();
    if (const LayoutGroup* group = parts.layoutGroup; group && group->enabled()) {
        size = group->PreferredSize();
    } else {
        // With several sized images the last one wins.
        for (const Graphic* g : parts.graphics)
            if (const auto* image = dynamic_cast<const Image*>(g);
                image && image->enabled() && image->nativeSize.x > 0 && image->nativeSize.y > 0)
                size = image->nativeSize;
    }
    // Each axis is overridden alone: a 64x32 picture with preferredWidth 100 and preferredHeight
    // -1 gives 100x32.
    if (const LayoutElement* e = parts.layoutElement; e && e->enabled()) {
        if (e->preferredWidth >= 0)
            size.x = e->preferredWidth;
        if (e->preferredHeight >= 0)
            size.y = e->preferredHeight;
    }
    return size;
}

bool TakesPartInLayout(const RectTransform& element) {
    // Only the element's own flag is read, so an inactive ancestor does not matter here.
    if (!element.gameObject()->activeSelf())
        return false;
    const LayoutElement* e = UiPartsOf(element).layoutElement;
    return !(e && e->enabled() && e->ignoreLayout);
}

} // namespace engine
