#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/EventManager.h"

#include <optional>
#include <string>

namespace engine {
class BoxCollider;
class Transform;
} // namespace engine
class Level;

// A walk-to hotspot: a box tap area, a spot where the player stands on arrival and what the
// level does then.  The tap area is live exactly while isEnabled and isActivated are both true;
// view and exit hotspots switch themselves off while a close-up view is open.
class Interactable : public engine::Behaviour {
public:
    enum class ReactionType { View = 0, Exit = 1, CutScene = 2, Stairs = 3, Default = 4 };

    ReactionType reactionType = ReactionType::View;
    std::string reactionId;
    engine::Ref<engine::Transform> interactionLocation;
    engine::Ref<engine::Transform> endLocation;
    engine::Ref<engine::BoxCollider> collider;
    bool isEnabled = true;
    bool isActivated = true;
    bool showTapEffect = true;
    bool canTeleport = true;
    bool tappedOverUI = false;

    void Enable(bool flag);
    void Activate(bool flag);
    // The arrival: what the level does, by reactionType.
    virtual void Interact();
    // reactionId as a view or cut-scene id; empty (logged) when it is not a decimal integer.
    std::optional<int> ParsedReactionId() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnColliderDown() override;
    void OnColliderUp() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Interactable"; }

protected:
    void ApplyTapArea();

private:
    void HandleLevelEvent(EventManager::LevelEventType type, Level* level, EventPayload data);
    bool subscribed_ = false;
};

// An exit hotspot: a Default reaction also leaves the level after the level script's own step.
class ExitInteractable : public Interactable {
public:
    void Interact() override;
    const char* typeName() const override { return "ExitInteractable"; }
};
