/*
 * Keeps the collected items in a row of slots and lets them be combined, selected and removed.
 * Init must run first: it sizes the tables and publishes the bar through Services(). Two orders
 * exist side by side: items is indexed by the fixed slot id, while slotsList holds the slots in
 * their current order along the bar. Collecting fills the first free slot in bar order; removing
 * sends the emptied slot to the end and slides the others up. Collecting, combining and
 * deselecting are announced as inventory events.
 */
#include "game/inventory/Inventory.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/Sounds.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"
#include "game/inventory/InventoryItem.h"
#include "game/inventory/Slot.h"
#include "game/platform/AnalyticsManager.h"

#include <algorithm>
#include <glm/geometric.hpp>

using Inv = EventManager::InventoryEventType;

// CollectItem marks an item selectable only if its type is in this list; the match is exact, case
// included.
const std::vector<std::string> Inventory::selectableItems = {
    "Helmet02", "Hint08", "JapanBox09", "PhoneBlue10", "HintWritten11", "HintNumbersFinal12", "Remote12"};

void Inventory::Init() {
    instance = this;
    gameObject()->SetActive(true);
    Services().inventory.Set(&componentAccess_, this);
    combinations = LoadCombinationTable();
    // A bar embedded in a scene file cannot list its own slots (references there start at the
    // scene root): its child slots, in order, are the slots then.
    if (slots.empty())
        for (engine::Transform* child : transform()->children())
            if (Slot* slot = child->gameObject()->GetComponent<Slot>())
                slots.push_back(slot);
    // Sized once per Init and indexed by slot id; later code empties entries but does not change
    // the length.
    items.assign(slots.size(), {});
    slotPositions.assign(slots.size(), engine::Vec3(0));
    slotsList.clear();
    for (size_t k = 0; k < slots.size(); ++k) {
        Slot* slot = slots[k].get();
        if (!slot) {
            engine::Log::Error("Inventory: slot " + std::to_string(k) + " is missing");
            continue;
        }
        // The item table is indexed by slot id, so an id out of step with its place would write
        // into another slot's entry.
        if (slot->id != static_cast<int>(k)) {
            engine::Log::Warning("Inventory: slot " + std::to_string(k) + " has id " +
                                 std::to_string(slot->id) + "; using " + std::to_string(k));
            slot->id = static_cast<int>(k);
        }
        slot->Init();
        slot->SetPosition(static_cast<int>(slotsList.size()));
        slotsList.push_back(slot);
        slotPositions[k] = slot->transform()->localPosition();
    }
}

// An item type is held at most once: if it is already in the bar, no new item is made, but the
// sound, the Collect call, the event and the tracking happen again for the existing one. Returns
// null when the bar is full or the template fails.
InventoryItem* Inventory::CollectItem(const std::string& type, const engine::Vec3& startPosition, bool,
                                      bool combine) {
    InventoryItem* item = GetItemOfType(type);
    if (!item) {
        const int slotId = FirstFreeSlot();
        if (slotId < 0) {
            engine::Log::Warning("Inventory: the bar is full, " + type + " is not collected");
            return nullptr;
        }
        engine::GameObject* made = engine::SceneLoader::Instantiate(itemTemplate, transform());
        item = made ? made->GetComponent<InventoryItem>() : nullptr;
        // The slot's entry in items is written only after this check, so a failed template leaves
        // the slot free.
        if (!item) {
            engine::Log::Error("Inventory: the item template " + itemTemplate + " makes no InventoryItem");
            if (made)
                engine::Destroy(made);
            return nullptr;
        }
        made->transform()->SetLocalScale(engine::Vec3(1));
        Slot* slot = slots[static_cast<size_t>(slotId)].get();
        items[static_cast<size_t>(slotId)] = item;
        const bool selectable =
            std::find(selectableItems.begin(), selectableItems.end(), type) != selectableItems.end();
        item->SetData(this, type, slot, selectable);
        item->SetPostion(slot->transform()->localPosition());
        slot->SetItem(item);
    }
    if (Sounds::instance)
        Sounds::instance->Play("Woosh", 0.8f, true, false);
    engine::Vec3 start = startPosition;
    // A combined item starts from its own slot; the caller's position then counts only if it has
    // no slot.
    if (combine && item->slot)
        start = item->slot->transform()->position();
    item->Collect(start);
    EventManager::FireInventoryEvent(Inv::Collect, item);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::COLLECT_ITEM + type);
    return item;
}

// Searches in bar order, not id order: with slotsList 0, 2, 3, 1 and items in slots 0 and 2, the
// result is 3, though slot 1 is free too.
int Inventory::FirstFreeSlot() const {
    for (const engine::Ref<Slot>& slot : slotsList)
        if (slot && !items[static_cast<size_t>(slot->id)])
            return slot->id;
    return -1;
}

// Returns false, with both items untouched, for a null item, an item paired with itself or a pair
// not in the table.
bool Inventory::CombineItems(InventoryItem* item1, InventoryItem* item2) {
    if (!item1 || !item2 || item1 == item2)
        return false;
    const auto row = std::find_if(combinations.begin(), combinations.end(), [&](const ItemCombination& c) {
        return c.Matches(item1->type, item2->type);
    });
    if (row == combinations.end())
        return false;
    // The row is copied and the position read before the removals, which destroy both items and
    // run event listeners. Removing first also frees two slots for the results.
    const ItemCombination made = *row;
    const engine::Vec3 at = item2->transform()->position();
    const engine::Vec3 start(at.x, at.y, 0);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::COMBINE_ITEMS + item1->type + "_" + item2->type);
    RemoveItem(item1);
    RemoveItem(item2);
    for (const std::string& id : made.result)
        CollectItem(id, start, false, true);
    // Listeners learn what was made from an item that stands for the result and is in no scene.
    InventoryItem result;
    // The event carries the last id only: a result of A, B reports B. The row must therefore hold
    // at least one result id.
    result.type = made.result.back();
    EventManager::FireInventoryEvent(Inv::Combine, &result);
    return true;
}

// With several items in range the one with the highest slot id wins, not the nearest. The distance
// is three-dimensional against z 0, so an item's own z counts as well.
InventoryItem* Inventory::GetItemUnderPosition(engine::Vec2 point, const InventoryItem* except) const {
    InventoryItem* found = nullptr;
    const engine::Vec3 p(point, 0);
    for (const engine::Ref<InventoryItem>& entry : items) {
        InventoryItem* item = entry.get();
        if (item && item != except &&
            glm::distance(item->transform()->position(), p) < maximumCombinationDistance)
            found = item;
    }
    return found;
}

// The item must not be null. Whatever item is selected gets deselected, even if it is another one.
// The slot is fetched up front because the item is destroyed before the slot is emptied.
void Inventory::RemoveItem(InventoryItem* item) {
    DeselectItem();
    Slot* slot = item->slot.get();
    if (focusedItem_ == item)
        focusedItem_.Reset();
    engine::Destroy(item->gameObject());
    if (!slot)
        return;
    // The entry is emptied in place, not erased, so RemoveItemOfType and Clear can call this while
    // looping over items.
    items[static_cast<size_t>(slot->id)].Reset();
    slot->SetState(Slot::SlotState::Empty);
    const auto at = std::find(slotsList.begin(), slotsList.end(), engine::Ref<Slot>(slot));
    if (at != slotsList.end()) {
        // Moves the emptied slot to the end: removing the item in slot 1 turns 0, 1, 2, 3 into 0,
        // 2, 3, 1. Slot 2 then has position 1 but keeps id 2, so items stays valid.
        std::rotate(at, at + 1, slotsList.end());
        for (size_t k = 0; k < slotsList.size(); ++k)
            if (slotsList[k])
                slotsList[k]->SetPosition(static_cast<int>(k));
    }
    ArrangeSlots();
}

// Uses the places recorded by Init, so each slot slides to the spot that belongs to its new
// position.
void Inventory::ArrangeSlots() {
    for (const engine::Ref<Slot>& slot : slotsList)
        if (slot)
            slot->SlideToPosition(slotPositions[static_cast<size_t>(slot->position)]);
}

void Inventory::RemoveItemOfType(const std::string& type) {
    for (const engine::Ref<InventoryItem>& entry : items)
        if (InventoryItem* item = entry.get(); item && item->type == type)
            RemoveItem(item);
}

void Inventory::Clear() {
    for (const engine::Ref<InventoryItem>& entry : items)
        if (InventoryItem* item = entry.get())
            RemoveItem(item);
    focusedItem_.Reset();
}

// An empty type finds nothing, so a combination row with an empty id does not count as available.
InventoryItem* Inventory::GetItemOfType(const std::string& type) const {
    if (type.empty())
        return nullptr;
    for (const engine::Ref<InventoryItem>& entry : items)
        if (InventoryItem* item = entry.get(); item && item->type == type)
            return item;
    return nullptr;
}

// Gives the slot's id, which does not change when slots slide, and not its current position; -1
// when the item is not held.
int Inventory::GetSlotPositionOfType(const std::string& type) const {
    const InventoryItem* item = GetItemOfType(type);
    return item && item->slot ? item->slot->id : -1;
}

std::string Inventory::GetSelectedItemType() const {
    return selectedItem ? selectedItem->type : NO_ITEM;
}

void Inventory::DeselectItem() {
    InventoryItem* item = selectedItem.get();
    if (!item)
        return;
    // The event goes out before the reset, so listeners can still read the selected item from the
    // bar.
    EventManager::FireInventoryEvent(Inv::Deselect, item);
    selectedItem.Reset();
}

// Relies on the item's own selected flag, not on selectedItem.
void Inventory::DeselectInstantly(const std::string& itemId) {
    if (InventoryItem* item = GetItemOfType(itemId); item && item->selected)
        item->DeSelect(false);
}

void Inventory::ActivateItem(const std::string& itemId, bool flag) {
    InventoryItem* item = GetItemOfType(itemId);
    if (!item)
        return;
    // Activating the selected item is skipped, while deactivating applies to it as well.
    if (flag && item != selectedItem.get())
        item->Activate();
    else if (!flag)
        item->Deactivate();
}

// Remembers the item for UnFocus to undo. With deselect set, any selected item is dropped, not
// just this one.
void Inventory::FocusOnItem(const std::string& itemId, bool deselect) {
    InventoryItem* item = GetItemOfType(itemId);
    if (!item)
        return;
    focusedItem_ = item;
    item->Activate();
    if (deselect)
        DeselectItem();
}

// Nothing else would ever stop what the tutorial started on the item it pointed at.
void Inventory::UnFocus() {
    if (InventoryItem* item = focusedItem_.get()) {
        item->Deactivate();
        item->StopUseIndicator();
    }
    focusedItem_.Reset();
}

std::vector<ItemCombination> Inventory::GetAvailableCombinations() const {
    std::vector<ItemCombination> available;
    for (const ItemCombination& row : combinations)
        if (GetItemOfType(row.itemId1) && GetItemOfType(row.itemId2))
            available.push_back(row);
    return available;
}

std::string Inventory::ComponentAccess::ItemIdOf(const InventoryItem* item) const {
    return item ? item->type : std::string(NO_ITEM);
}

// Covers only the set-up values; items, slot places and combinations are built by Init.
void Inventory::Reflect(engine::FieldVisitor& v) {
    v.Field("slots", slots);
    v.Field("itemTemplate", itemTemplate);
    v.Field("maximumCombinationDistance", maximumCombinationDistance);
}
