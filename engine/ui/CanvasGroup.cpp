/*
 * Walks from an object up to its root until an enabled canvas group settles whether interaction is
 * allowed. Reaching the root undecided means yes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::Reflect(FieldVisitor& v) {
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}

bool CanvasGroupsAllowInteraction(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const RectTransform* r = RectTransform::From(t);
        const CanvasGroup* group = r ? UiPartsOf(*r).group : nullptr;
        if (!group || !group->isActiveAndEnabled())
            continue;
        // Tested before ignoreParentGroups, so a group that is off refuses even when it ignores
        // the groups above.
        if (!group->interactable)
            return false;
        if (group->ignoreParentGroups)
            return true;
    }
    return true;
}

} // namespace engine
