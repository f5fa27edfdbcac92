#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class Interactable;

// What a level needs of its player character's movement.
class IPlayerMovement {
public:
    virtual ~IPlayerMovement() = default;
    // Places the player at a position and rotation in its parent's space (the level switches
    // the agent off around this call).
    virtual void Init(const engine::Vec3& localPosition, const engine::Quat& localRotation) = 0;
    // Walks to the tapped floor point.
    virtual void OnGroundClick(const engine::PointerEventData& data) = 0;
    // Walks to the hotspot; false when the walk was refused (input held, climbing).
    virtual bool OnInteractableClick(Interactable* interactable) = 0;
};
