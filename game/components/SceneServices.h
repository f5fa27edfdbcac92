#pragma once

#include "engine/core/Math.h"

#include <string>

class InventoryItem;
namespace engine {
class GameObject;
}

// The subsystems that scene components call and that other modules build, each behind the
// narrowest interface the components need.  Components find them in the service record
// (game/core/GameServices.h) and treat an empty slot as "not there", skipping that part of their
// work.

// The inventory bar (items are named by their ids; "none" means no item).
class IItemInventory {
public:
    virtual ~IItemInventory() = default;
    // Puts the item into the bar, flying in from a canvas position.
    virtual void CollectItem(const std::string& itemId, const engine::Vec3& startPosition, bool instant,
                             bool combine) = 0;
    // The id of the selected item, or "none".
    virtual std::string GetSelectedItemType() const = 0;
    // Removes every item of that id.
    virtual void RemoveItemOfType(const std::string& itemId) = 0;
    // The slot index holding the item, or -1 when it is not in the bar.
    virtual int GetSlotPositionOfType(const std::string& itemId) const = 0;
    // The id of the item an Inventory-channel event carries.
    virtual std::string ItemIdOf(const InventoryItem* item) const = 0;
};

// The in-game HUD's feedback to scene components.
class IHudFeedback {
public:
    virtual ~IHudFeedback() = default;
    // Collects memory memoryId, flying from a canvas position.
    virtual void CollectMemory(int memoryId, const engine::Vec3& startPosition) = 0;
    // Shows a line in the message box after delay seconds, clear of the speaker (when given).
    virtual void DisplayMessage(const std::string& text, float delay, const engine::GameObject* speaker) = 0;
    // A world position as a position on the in-game canvas.
    virtual engine::Vec3 WorldToCanvasPosition(const engine::Vec3& world) const = 0;
};

// The touch-gesture recogniser.
class IGestureState {
public:
    virtual ~IGestureState() = default;
    // A two-finger gesture is in progress, or two fingers are down: taps are ignored then.
    virtual bool IsGestureActive() const = 0;
    // New gestures may begin; one in progress runs to its end either way.
    virtual void Enable(bool enabled) = 0;
};

// The player movement's input switch, re-allowed whenever a view closes.
class IPlayerInput {
public:
    virtual ~IPlayerInput() = default;
    virtual void SetHandleInput(bool handle) = 0;
};
