#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the inventory's scene components (Inventory, Slot, InventoryItem) known to scene files.
void RegisterInventoryComponents(engine::ComponentRegistry& registry);
