#pragma once

#include <string>

// What the game controller, the chapters and the levels need of the inventory bar.
class IInventoryAccess {
public:
    virtual ~IInventoryAccess() = default;
    virtual void Init() = 0;
    // Empties the bar for a fresh level.
    virtual void Clear() = 0;
    // Deselects the item with this id without its animation; nothing when it is not held.
    virtual void DeselectInstantly(const std::string& itemId) = 0;
};
