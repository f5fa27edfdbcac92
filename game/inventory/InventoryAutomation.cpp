/*
 * Registers two callbacks that let scripts locate and test items in the bar. Each one looks up the
 * current bar when it is called, so registration may come before a bar exists.
 */
#include "game/inventory/InventoryAutomation.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryItem.h"
#include "game/inventory/Slot.h"

void AddInventoryAutomation(engine::ScriptRunner& runner) {
    runner.AddTarget("item", [](const std::string& id, std::string* why) -> std::optional<engine::Vec2> {
        Inventory* bar = Inventory::instance.get();
        // A bar that exists but is inactive in the hierarchy offers nothing to point at.
        if (!bar || !bar->gameObject()->activeInHierarchy()) {
            *why = "the inventory bar is not shown";
            return std::nullopt;
        }
        const InventoryItem* item = bar->GetItemOfType(id);
        if (!item || !item->slot) {
            *why = "the bar holds no " + id;
            return std::nullopt;
        }
        return engine::Vec2(item->slot->transform()->position());
    });
    runner.AddQuery("has", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        // A wrong argument count gives no answer at all, while a missing bar answers "false".
        if (args.size() != 1)
            return std::nullopt;
        const Inventory* bar = Inventory::instance.get();
        return bar && bar->GetItemOfType(args[0]) ? "true" : "false";
    });
}
