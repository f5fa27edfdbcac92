#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/components/SceneServices.h"
#include "game/core/GameServices.h"
#include "game/inventory/ItemCombination.h"
#include "game/world/IInventoryAccess.h"

#include <string>
#include <vector>

class InventoryItem;
class Slot;

// The inventory bar on the HUD: the slots, the items in them (indexed by slot id) and their
// display order, and the combination table.  Items close up towards the first display place when
// one leaves; the freed slot waits at the end.
class Inventory : public engine::Behaviour, public IInventoryAccess {
public:
    static inline ServiceView<Inventory, &GameServices::inventoryBar> instance;
    // Items the player taps to hold up (their level opens a pop-up view) instead of dragging.
    static const std::vector<std::string> selectableItems;
    static constexpr const char* NO_ITEM = "none";

    std::vector<engine::Ref<InventoryItem>> items;
    std::vector<engine::Ref<Slot>> slots;
    std::vector<engine::Ref<Slot>> slotsList;
    std::vector<engine::Vec3> slotPositions;
    // The prefab each new item is made from.
    std::string itemTemplate = "ui/inventory/InventoryItem";
    engine::Ref<InventoryItem> selectedItem;
    std::vector<ItemCombination> combinations;
    float maximumCombinationDistance = 60;

    void Init() override;
    // Puts an item of that type into the bar, flying in from a screen point (from its own slot
    // when combine is set).  A type already held is stacked; a new type finds no room in a full
    // bar and is refused (null).  instant has no effect.
    InventoryItem* CollectItem(const std::string& type, const engine::Vec3& startPosition, bool instant,
                               bool combine);
    // item1 was dropped on item2: true when the pair was in the table and has been replaced.
    bool CombineItems(InventoryItem* item1, InventoryItem* item2);
    // The item nearest the end of the slot ids within reach of a screen point, leaving out one
    // item (the one being dragged, which always lies under its own drag point).
    InventoryItem* GetItemUnderPosition(engine::Vec2 point, const InventoryItem* except = nullptr) const;
    void RemoveItemOfType(const std::string& type);
    void Clear() override;
    InventoryItem* GetItemOfType(const std::string& type) const;
    int GetSlotPositionOfType(const std::string& type) const;
    std::string GetSelectedItemType() const;
    void DeselectItem();
    void DeselectInstantly(const std::string& itemId) override;
    // Starts (flag) or stops the hint pulse of an item.
    void ActivateItem(const std::string& itemId, bool flag);
    // The tutorial points at an item: it pulses until UnFocus or Clear.
    void FocusOnItem(const std::string& itemId, bool deselect);
    void UnFocus();
    std::vector<ItemCombination> GetAvailableCombinations() const;
    // Every slot slides to the place of its display position.
    void ArrangeSlots();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Inventory"; }

private:
    // What scene components see of the bar.
    class ComponentAccess final : public IItemInventory {
    public:
        explicit ComponentAccess(Inventory& bar) : bar_(bar) {}
        void CollectItem(const std::string& itemId, const engine::Vec3& startPosition, bool instant,
                         bool combine) override {
            bar_.CollectItem(itemId, startPosition, instant, combine);
        }
        std::string GetSelectedItemType() const override { return bar_.GetSelectedItemType(); }
        void RemoveItemOfType(const std::string& itemId) override { bar_.RemoveItemOfType(itemId); }
        int GetSlotPositionOfType(const std::string& itemId) const override {
            return bar_.GetSlotPositionOfType(itemId);
        }
        std::string ItemIdOf(const InventoryItem* item) const override;

    private:
        Inventory& bar_;
    };

    int FirstFreeSlot() const;
    void RemoveItem(InventoryItem* item);

    ComponentAccess componentAccess_{*this};
    engine::Ref<InventoryItem> focusedItem_;
};
