/*
 * Keeps one on/off flag per piece and flips those the rule returns for a tap. The rule only names
 * pieces; Tap does the bounds check and the flipping, so a custom rule may return indices off the
 * panel.
 */
#include "game/puzzles/TogglePattern.h"

#include <algorithm>

TogglePattern::Rule TogglePattern::Alone() {
    return [](int piece) { return std::vector<int>{piece}; };
}

TogglePattern::Rule TogglePattern::GridNeighbours(int width, int height) {
    return [width, height](int piece) {
        std::vector<int> flipped;
        if (width <= 0 || piece < 0 || piece >= width * height)
            return flipped;
        // In a 5 x 5 grid piece 12 is row 2, column 2 and flips 12, 7, 17, 11 and 13. Piece 4 ends
        // row 0, so the column test keeps it from reaching piece 5 on the next row.
        const int row = piece / width, column = piece % width;
        flipped.push_back(piece);
        if (row > 0)
            flipped.push_back(piece - width);
        if (row + 1 < height)
            flipped.push_back(piece + width);
        if (column > 0)
            flipped.push_back(piece - 1);
        if (column + 1 < width)
            flipped.push_back(piece + 1);
        return flipped;
    };
}

TogglePattern::TogglePattern(int pieces, Rule rule)
    : rule_(rule ? std::move(rule) : Alone()), on_(static_cast<size_t>(std::max(pieces, 0)), false) {}

std::vector<int> TogglePattern::Tap(int piece) {
    std::vector<int> flipped;
    if (piece < 0 || piece >= size())
        return flipped;
    // A piece the rule names twice flips twice, ending as it was, and is returned twice.
    for (int p : rule_(piece))
        if (p >= 0 && p < size()) {
            on_[static_cast<size_t>(p)] = !on_[static_cast<size_t>(p)];
            flipped.push_back(p);
        }
    return flipped;
}

void TogglePattern::Set(int piece, bool on) {
    if (piece >= 0 && piece < size())
        on_[static_cast<size_t>(piece)] = on;
}

void TogglePattern::SetAll(bool on) {
    std::fill(on_.begin(), on_.end(), on);
}

bool TogglePattern::IsOn(int piece) const {
    return piece >= 0 && piece < size() && on_[static_cast<size_t>(piece)];
}

int TogglePattern::CountOn() const {
    return static_cast<int>(std::count(on_.begin(), on_.end(), true));
}

bool TogglePattern::Matches(const std::vector<int>& pattern) const {
    // Comparing flags makes repeats and order in pattern irrelevant.
    std::vector<bool> wanted(on_.size(), false);
    for (int p : pattern) {
        if (p < 0 || p >= size())
            return false;
        wanted[static_cast<size_t>(p)] = true;
    }
    return wanted == on_;
}
