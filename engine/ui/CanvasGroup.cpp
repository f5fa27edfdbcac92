#include "engine/ui/CanvasGroup.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace engine {

void CanvasGroup::Reflect(FieldVisitor& v) {
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}

bool CanvasGroupsAllowInteraction(const GameObject& object) {
    for (const Transform* t = object.transform(); t; t = t->parent()) {
        const auto* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->isActiveAndEnabled())
            continue;
        if (!group->interactable)
            return false;
        if (group->ignoreParentGroups)
            return true;
    }
    return true;
}

} // namespace engine
