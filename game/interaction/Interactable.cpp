/*
 * Turns presses on a box collider into level actions. The tap area follows two flags, isEnabled
 * and isActivated, and either setter reapplies both. A release that did not begin over the UI only
 * reports the hotspot to the level; what happens on arrival is kept apart in Interact, which picks
 * a level call by reactionType. View and exit hotspots also listen to level events from Start
 * until OnDestroy, so an open view switches them off.
 */
#include "game/interaction/Interactable.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/components/DecimalId.h"
#include "game/components/PointerOverUi.h"
#include "game/core/GameServices.h"
#include "game/core/ILevel.h"

void Interactable::Enable(bool flag) {
    isEnabled = flag;
    ApplyTapArea();
}

void Interactable::Activate(bool flag) {
    isActivated = flag;
    ApplyTapArea();
}

// The collider is looked up here too, because the setters can run before Start. Without a collider
// the flags are still kept and take effect once one is found.
void Interactable::ApplyTapArea() {
    if (!collider && gameObject())
        collider.Reset(gameObject()->GetComponent<engine::BoxCollider>());
    if (collider)
        collider->SetEnabled(isEnabled && isActivated);
}

void Interactable::Awake() {
    ApplyTapArea();
}

void Interactable::Start() {
    collider.Reset(gameObject()->GetComponent<engine::BoxCollider>());
    ApplyTapArea();
    // View and exit hotspots are off while a close-up view is open.
    if (collider && (reactionType == ReactionType::View || reactionType == ReactionType::Exit)) {
        EventManager::OnLevelEvent.Add(this, &Interactable::HandleLevelEvent);
        subscribed_ = true;
    }
}

// subscribed_ is set only where Start added the handler, so other hotspots have nothing to remove.
void Interactable::OnDestroy() {
    if (subscribed_)
        EventManager::OnLevelEvent.Remove(this, &Interactable::HandleLevelEvent);
}

// Only isActivated changes here: a hotspot with isEnabled false stays dead after CloseView.
void Interactable::HandleLevelEvent(EventManager::LevelEventType type, Level*, EventPayload) {
    if (type == EventManager::LevelEventType::OpenView)
        Activate(false);
    else if (type == EventManager::LevelEventType::CloseView)
        Activate(true);
}

// Decided at the press, since the pointer may have left the UI by the release.
void Interactable::OnColliderDown() {
    tappedOverUI = IsPointerOverUi();
}

void Interactable::OnColliderUp() {
    // A press that began over the UI belongs to the UI, wherever it ends.
    if (ILevel* level = Services().level.get(); level && !tappedOverUI)
        level->InteractableClicked(this);
    tappedOverUI = false;
}

std::optional<int> Interactable::ParsedReactionId() const {
    const std::optional<int> id = ParseDecimalId(reactionId);
    if (!id)
        engine::Log::Warning("Interactable " + gameObject()->name() + ": reaction id \"" + reactionId +
                             "\" is not a number; the hotspot does nothing");
    return id;
}

void Interactable::Interact() {
    ILevel* level = Services().level.get();
    switch (reactionType) {
    case ReactionType::View:
        // The test is for a parsed id, not a nonzero one, so id 0 opens view 0.
        if (auto id = ParsedReactionId(); id && level)
            level->OpenView(*id, false);
        break;
    case ReactionType::Exit:
        if (level)
            level->PreExit();
        break;
    case ReactionType::CutScene:
        if (auto id = ParsedReactionId(); id && level)
            level->ShowCutScene(*id);
        break;
    case ReactionType::Stairs:
        // Player movement walks on to endLocation by itself.
        break;
    case ReactionType::Default:
        if (level)
            level->InteractPreExit();
        break;
    }
}

// The names stand in the order of the enum values, 0 to 4.
void Interactable::Reflect(engine::FieldVisitor& v) {
    v.Field("reactionType", reactionType, {"View", "Exit", "CutScene", "Stairs", "Default"});
    v.Field("reactionId", reactionId);
    v.Field("interactionLocation", interactionLocation);
    v.Field("endLocation", endLocation);
    v.Field("isEnabled", isEnabled);
    v.Field("isActivated", isActivated);
    v.Field("showTapEffect", showTapEffect);
    v.Field("canTeleport", canTeleport);
}

// Only Default adds the second call; for Exit the base has already called PreExit, and it must not
// run twice.
void ExitInteractable::Interact() {
    Interactable::Interact();
    if (reactionType == ReactionType::Default)
        if (ILevel* level = Services().level.get())
            level->PreExit();
}
