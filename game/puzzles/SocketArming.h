#pragma once

#include <optional>
#include <string>
#include <vector>

// Sockets that take items from the inventory (tube sockets, crystal sockets, mounts, door
// locks).  While an item is dragged, the empty sockets that take it are armed and the rest are
// not; when nothing is dragged, the first empty socket is the one to point hints at.
//
//     // inventory Select of an item:
//     const auto armed = sockets.Armed(item);
//     for (size_t i = 0; i < targets.size(); ++i) targets[i]->Enable(armed[i], true);
//     // after a placement, unless a new drag has begun:
//     if (auto next = sockets.PointAt(Inventory::instance->GetSelectedItemType())) ...
class SocketArming {
public:
    // The id a selection reads when nothing is selected.
    static constexpr const char* NO_ITEM = "none";

    struct Socket {
        // The items it takes; empty takes any item of the set (any socket's own).
        std::vector<std::string> accepts;
        // The item that belongs there (hints and correctness); may be empty.
        std::string own;
        bool filled = false;
    };
    std::vector<Socket> sockets;

    // One flag per socket: empty and taking item.  All false for no item or an unknown one.
    std::vector<bool> Armed(const std::string& item) const;
    bool Takes(size_t socket, const std::string& item) const;
    // The socket whose own item it is.
    std::optional<size_t> OwnSocketOf(const std::string& item) const;
    std::optional<size_t> FirstEmpty() const;
    // The first empty socket, but only while nothing is being dragged (a new drag has priority).
    std::optional<size_t> PointAt(const std::string& selected) const;

    // False (nothing changes) when it is filled already or does not take the item.
    bool Fill(size_t socket, const std::string& item);
    void Empty(size_t socket);
    size_t FilledCount() const;
    bool AllFilled() const { return !sockets.empty() && FilledCount() == sockets.size(); }

private:
    bool IsKnown(const std::string& item) const;
};
