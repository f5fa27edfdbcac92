#pragma once

#include "game/components/BaseComponent.h"
#include "game/core/EventManager.h"

#include <string>

class InventoryItem;

// An invisible component that reports Action when a given inventory event happens to a given
// item, while its object is active.
class InventoryReactor : public BaseComponent {
public:
    EventManager::InventoryEventType eventType = EventManager::InventoryEventType::Collect;
    std::string itemId;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "InventoryReactor"; }

private:
    void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);
};
