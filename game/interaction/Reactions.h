#pragma once

#include "engine/core/Ref.h"
#include "game/interaction/Condition.h"
#include "game/interaction/Reaction.h"

#include <string>

namespace engine {
class Animator;
class AudioSource;
class Behaviour;
class GameObject;
} // namespace engine

// The kinds of reaction step a list can hold.

// Sets a trigger on an animator.
class AnimationReaction : public DelayedReaction {
public:
    engine::Ref<engine::Animator> animator;
    std::string trigger;

    void ImmediateReaction() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "AnimationReaction"; }
};

// Puts a clip on an audio source and plays it after delay seconds.
class AudioReaction : public Reaction {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::string audioClip; // resource path, "Sounds/x"
    float delay = 0;

    void ImmediateReaction() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "AudioReaction"; }
};

// Enables or disables a component.
class BehaviourReaction : public DelayedReaction {
public:
    engine::Ref<engine::Behaviour> behaviour;
    bool enabledState = true;

    void ImmediateReaction() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "BehaviourReaction"; }
};

// Sets a global condition (named by its hash) to a value.
class ConditionReaction : public Reaction {
public:
    Condition condition;
    bool satisfied = false;

    void ImmediateReaction() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ConditionReaction"; }
};

// Completes the current level.
class ExitReaction : public Reaction {
public:
    void ImmediateReaction() override;
    const char* typeName() const override { return "ExitReaction"; }
};

// Activates or deactivates a scene object.
class ObjectReaction : public DelayedReaction {
public:
    engine::Ref<engine::GameObject> sceneObject;
    bool activeState = true;

    void ImmediateReaction() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ObjectReaction"; }
};

// Collects an item into the inventory, flying from the screen position of startObject.
class PickedUpItemReaction : public DelayedReaction {
public:
    std::string itemId;
    engine::Ref<engine::GameObject> startObject;

    void ImmediateReaction() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "PickedUpItemReaction"; }
};

// Takes an item out of the inventory: the counterpart of PickedUpItemReaction, for a story step
// that uses an item up without a drop (every item of that id leaves the bar).
class LostItemReaction : public DelayedReaction {
public:
    std::string item;

    void ImmediateReaction() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "LostItemReaction"; }
};

// Opens a close-up view of the current level.
class ViewReaction : public Reaction {
public:
    int viewId = 0;

    void ImmediateReaction() override;
    bool opensView() const override { return true; }
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ViewReaction"; }
};
