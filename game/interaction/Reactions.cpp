/*
 * Carries out the single steps of a reaction list. Reflect fills a step's fields from the scene,
 * and ImmediateReaction does the work when the step is due. Level, inventory and global conditions
 * are looked up at that moment, and a step whose target is missing does nothing.
 */
#include "game/interaction/Reactions.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/components/SceneServices.h"
#include "game/core/GameServices.h"
#include "game/core/ILevel.h"
#include "game/interaction/AllConditions.h"

// Subclasses with their own fields call this first; without that call their delay would stay 0 and
// the step would run within React.
void DelayedReaction::Reflect(engine::FieldVisitor& v) {
    v.Field("delay", delay);
}

void AnimationReaction::ImmediateReaction() {
    if (animator)
        animator->SetTrigger(trigger);
}

void AnimationReaction::Reflect(engine::FieldVisitor& v) {
    DelayedReaction::Reflect(v);
    v.Field("animator", animator);
    v.Field("trigger", trigger);
}

// The audio source does the waiting, not the list: delaySeconds() stays 0 here, so with delay 2
// this runs within React and the sound starts 2 seconds later. An empty audioClip keeps the clip
// the source already has.
void AudioReaction::ImmediateReaction() {
    if (!audioSource)
        return;
    if (!audioClip.empty())
        audioSource->SetClip(engine::Audio::Get().LoadClip(audioClip));
    audioSource->PlayDelayed(delay);
}

void AudioReaction::Reflect(engine::FieldVisitor& v) {
    v.Field("audioSource", audioSource);
    v.Field("audioClip", audioClip);
    v.Field("delay", delay);
}

void BehaviourReaction::ImmediateReaction() {
    if (behaviour)
        behaviour->SetEnabled(enabledState);
}

void BehaviourReaction::Reflect(engine::FieldVisitor& v) {
    DelayedReaction::Reflect(v);
    v.Field("behaviour", behaviour);
    v.Field("enabledState", enabledState);
}

// The value written is the reaction's own satisfied; condition.satisfied is not used, only the
// hash. An unknown hash changes nothing.
void ConditionReaction::ImmediateReaction() {
    if (AllConditions* set = AllConditions::instance())
        if (Condition* global = set->Find(condition.hash))
            global->satisfied = satisfied;
}

void ConditionReaction::Reflect(engine::FieldVisitor& v) {
    v.Struct("condition", condition);
    v.Field("satisfied", satisfied);
}

void ExitReaction::ImmediateReaction() {
    if (ILevel* level = Services().level.get())
        level->LevelComplete();
}

// Deactivating the object that holds a list also ends that list's delayed steps still waiting.
void ObjectReaction::ImmediateReaction() {
    if (sceneObject)
        sceneObject->SetActive(activeState);
}

void ObjectReaction::Reflect(engine::FieldVisitor& v) {
    DelayedReaction::Reflect(v);
    v.Field("sceneObject", sceneObject);
    v.Field("activeState", activeState);
}

// Without a startObject or a main camera the item is still collected, starting from screen
// position (0, 0, 0).
void PickedUpItemReaction::ImmediateReaction() {
    if (!Services().inventory)
        return;
    engine::Vec3 start(0);
    if (startObject)
        if (engine::Camera* camera = engine::Camera::main())
            start = camera->WorldToScreenPoint(startObject->transform()->position());
    Services().inventory->CollectItem(itemId, start, false, false);
}

void PickedUpItemReaction::Reflect(engine::FieldVisitor& v) {
    DelayedReaction::Reflect(v);
    v.Field("itemId", itemId);
    v.Field("startObject", startObject);
}

void LostItemReaction::ImmediateReaction() {
    // The inventory is looked up when the step runs, not when the list is made: the bar may
    // come up after the level's lists.
    if (Services().inventory && !item.empty() && item != "none")
        Services().inventory->RemoveItemOfType(item);
}

void LostItemReaction::Reflect(engine::FieldVisitor& v) {
    DelayedReaction::Reflect(v);
    v.Field("item", item);
}

// The id is a number here, so unlike a View hotspot there is no text to parse.
void ViewReaction::ImmediateReaction() {
    if (ILevel* level = Services().level.get())
        level->OpenView(viewId, false);
}

void ViewReaction::Reflect(engine::FieldVisitor& v) {
    v.Field("viewId", viewId);
}
