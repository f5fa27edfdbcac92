#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// Rearranging pieces that share one store: turntables that carry pieces at some of the store's
// places, tokens on linked fields, tiles swapped in pairs.

// The pieces at positions move on by `steps` along that list of places: with places {0, 4, 7}
// and one step, the piece at 0 goes to 4, at 4 to 7, at 7 to 0.  Negative steps turn back.
// Places off the store are skipped.  A turntable whose places include a shared one carries
// that piece too, which is what links the hex rotator's turntables.
template <class T> void CyclePlaces(std::vector<T>& store, const std::vector<int>& places, int steps = 1) {
    std::vector<int> valid;
    for (int p : places)
        if (p >= 0 && p < static_cast<int>(store.size()))
            valid.push_back(p);
    const int n = static_cast<int>(valid.size());
    if (n < 2)
        return;
    const int shift = ((steps % n) + n) % n;
    std::vector<T> moved(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        moved[static_cast<size_t>((i + shift) % n)] =
            store[static_cast<size_t>(valid[static_cast<size_t>(i)])];
    for (int i = 0; i < n; ++i)
        store[static_cast<size_t>(valid[static_cast<size_t>(i)])] = moved[static_cast<size_t>(i)];
}

// The whole list turned by steps: [a, b, c] turned once is [c, a, b].
template <class T> void RotateList(std::vector<T>& list, int steps = 1) {
    std::vector<int> places(list.size());
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = static_cast<int>(i);
    CyclePlaces(list, places, steps);
}

// Fields joined by links, one of them empty: a token on a field linked to the empty one moves
// into it.  The gear fields and any other slide-into-the-hole board that is not a grid.
struct LinkedFields {
    std::vector<std::pair<int, int>> links;
    bool Linked(int a, int b) const {
        return std::any_of(links.begin(), links.end(), [&](const std::pair<int, int>& l) {
            return (l.first == a && l.second == b) || (l.first == b && l.second == a);
        });
    }
    // Moves tokens[from] into the empty field `hole` when they are linked; the hole is then at
    // from.  False when they are not linked or from is the hole.
    template <class T> bool SlideIntoHole(std::vector<T>& tokens, int& hole, int from) const {
        const int n = static_cast<int>(tokens.size());
        if (from == hole || from < 0 || from >= n || hole < 0 || hole >= n || !Linked(from, hole))
            return false;
        std::swap(tokens[static_cast<size_t>(from)], tokens[static_cast<size_t>(hole)]);
        hole = from;
        return true;
    }
};

// Tap two pieces to swap them: the first tap picks one up, a tap on the same piece puts it
// down again, a tap on another returns the pair to swap and clears the pick.
//
//     if (auto pair = picker.Tap(index)) { std::swap(grid[pair->first], grid[pair->second]); check(); }
class SwapPicker {
public:
    std::optional<std::pair<int, int>> Tap(int piece) {
        if (!picked_) {
            picked_ = piece;
            return std::nullopt;
        }
        const int first = *picked_;
        picked_.reset();
        if (first == piece)
            return std::nullopt;
        return std::pair{first, piece};
    }
    std::optional<int> picked() const { return picked_; }
    void Clear() { picked_.reset(); }

private:
    std::optional<int> picked_;
};
