#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Settings for a whole UI subtree: its alpha multiplies every graphic below, interactable off
// disables every button below, and blocksRaycasts off lets presses through to what lies behind.
// Groups nest (their effects multiply) unless one ignores the groups above it.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    const char* typeName() const override { return "CanvasGroup"; }
    void Reflect(FieldVisitor& v) override;
};

// Whether the canvas groups on the object and above it leave it interactable.
bool CanvasGroupsAllowInteraction(const GameObject& object);

} // namespace engine
