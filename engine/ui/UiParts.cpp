/*
 * Sorts the components of an element's object into typed slots and caches the result in the
 * element itself. A call first compares the cached instance ids with the current component list
 * and reads the list again only when they differ.
 */
#include "engine/ui/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Ids are compared in order, so adding, removing or reordering components makes the cache stale.
bool StillCurrent(const UiParts& parts, const std::vector<std::unique_ptr<Component>>& components) {
    if (parts.readFrom.size() != components.size())
        return false;
    for (size_t i = 0; i < components.size(); ++i)
        if (parts.readFrom[i] != components[i]->instanceId())
            return false;
    return true;
}

// The first component of a type wins; later ones are ignored.
template <class T> void Take(T*& slot, Component* c) {
    if (!slot)
        slot = dynamic_cast<T*>(c);
}

} // namespace

const UiParts& UiPartsOf(const RectTransform& element) {
    UiParts& parts = element.parts_;
    const auto& components = element.gameObject()->components();
    if (StillCurrent(parts, components))
        return parts;
    parts = UiParts{};
    for (const auto& owned : components) {
        Component* c = owned.get();
        // Recorded before the skips below, because StillCurrent expects one id per component.
        parts.readFrom.push_back(c->instanceId());
        if (c == &element)
            continue;
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            parts.graphics.push_back(g);
            continue;
        }
        Take(parts.canvas, c);
        Take(parts.group, c);
        Take(parts.mask, c);
        Take(parts.layoutGroup, c);
        Take(parts.fitter, c);
        Take(parts.layoutElement, c);
    }
    return parts;
}

} // namespace engine
