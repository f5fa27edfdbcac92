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
    const GameObject* go = element.gameObject();
    Vec2 size = element.size();
    if (const auto* group = go->GetComponent<LayoutGroup>(); group && group->enabled())
        size = group->PreferredSize();
    else if (const auto* image = go->GetComponent<Image>();
             image && image->enabled() && image->nativeSize.x > 0 && image->nativeSize.y > 0)
        size = image->nativeSize;
    if (const auto* e = go->GetComponent<LayoutElement>(); e && e->enabled()) {
        if (e->preferredWidth >= 0)
            size.x = e->preferredWidth;
        if (e->preferredHeight >= 0)
            size.y = e->preferredHeight;
    }
    return size;
}

bool TakesPartInLayout(const RectTransform& element) {
    const GameObject* go = element.gameObject();
    if (!go->activeSelf())
        return false;
    const auto* e = go->GetComponent<LayoutElement>();
    return !(e && e->enabled() && e->ignoreLayout);
}

} // namespace engine
