/*
 * Decides which sockets an item may go into and which are taken. Takes judges only the item, while
 * Armed and Fill also require the socket to be unfilled, so a socket that Armed flags accepts the
 * same item in Fill as long as nothing changes in between.
 */
#include "game/puzzles/SocketArming.h"

#include <algorithm>

// Being listed in some socket's accepts counts as well as being some socket's own.
bool SocketArming::IsKnown(const std::string& item) const {
    return std::any_of(sockets.begin(), sockets.end(), [&](const Socket& s) {
        return s.own == item || std::find(s.accepts.begin(), s.accepts.end(), item) != s.accepts.end();
    });
}

bool SocketArming::Takes(size_t socket, const std::string& item) const {
    if (socket >= sockets.size() || item.empty() || item == NO_ITEM)
        return false;
    const Socket& s = sockets[socket];
    // An empty accepts list still refuses an item that no socket names.
    if (s.accepts.empty())
        return IsKnown(item);
    return std::find(s.accepts.begin(), s.accepts.end(), item) != s.accepts.end();
}

std::vector<bool> SocketArming::Armed(const std::string& item) const {
    std::vector<bool> armed(sockets.size(), false);
    for (size_t i = 0; i < sockets.size(); ++i)
        armed[i] = !sockets[i].filled && Takes(i, item);
    return armed;
}

// Filled sockets are searched too; when two share an own item the lower index wins. An empty item
// never matches, since own may be empty as well.
std::optional<size_t> SocketArming::OwnSocketOf(const std::string& item) const {
    for (size_t i = 0; i < sockets.size(); ++i)
        if (!item.empty() && sockets[i].own == item)
            return i;
    return std::nullopt;
}

std::optional<size_t> SocketArming::FirstEmpty() const {
    for (size_t i = 0; i < sockets.size(); ++i)
        if (!sockets[i].filled)
            return i;
    return std::nullopt;
}

std::optional<size_t> SocketArming::PointAt(const std::string& selected) const {
    if (!selected.empty() && selected != NO_ITEM)
        return std::nullopt;
    return FirstEmpty();
}

bool SocketArming::Fill(size_t socket, const std::string& item) {
    if (socket >= sockets.size() || sockets[socket].filled || !Takes(socket, item))
        return false;
    sockets[socket].filled = true;
    return true;
}

void SocketArming::Empty(size_t socket) {
    if (socket < sockets.size())
        sockets[socket].filled = false;
}

size_t SocketArming::FilledCount() const {
    return static_cast<size_t>(
        std::count_if(sockets.begin(), sockets.end(), [](const Socket& s) { return s.filled; }));
}
