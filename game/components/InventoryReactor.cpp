/*
 * Listens on the inventory channel while enabled and passes on, as Action, the events whose kind
 * and item id both match the scene's settings.
 */
#include "game/components/InventoryReactor.h"

#include "engine/assets/FieldVisitor.h"
#include "game/components/SceneServices.h"
#include "game/core/GameServices.h"

void InventoryReactor::OnEnable() {
    EventManager::OnInventoryEvent.Add(this, &InventoryReactor::HandleInventoryEvent);
}

void InventoryReactor::OnDisable() {
    EventManager::OnInventoryEvent.Remove(this, &InventoryReactor::HandleInventoryEvent);
}

void InventoryReactor::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
    // The service slot may be empty, so it is tested before ItemIdOf is called; without an
    // inventory the event is dropped.
    if (type != eventType || !Services().inventory || Services().inventory->ItemIdOf(item) != itemId)
        return;
    // Dispatch tells hint tracking itself.
    DispatchEvent(ComponentEventType::Action);
}

void InventoryReactor::Reflect(engine::FieldVisitor& v) {
    BaseComponent::Reflect(v);
    v.Field("eventType", eventType, {"Collect", "CollectComplete", "Select", "Deselect", "Combine", "Drop"});
    v.Field("itemId", itemId);
}
