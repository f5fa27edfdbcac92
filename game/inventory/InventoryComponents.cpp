/*
 * Binds each inventory component class to a name in the registry; scene files must use exactly
 * these strings.
 */
#include "game/inventory/InventoryComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryItem.h"
#include "game/inventory/Slot.h"

void RegisterInventoryComponents(engine::ComponentRegistry& registry) {
    registry.Register<Inventory>("Inventory");
    registry.Register<Slot>("Slot");
    registry.Register<InventoryItem>("InventoryItem");
}
