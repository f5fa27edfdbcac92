#pragma once

#include <functional>
#include <vector>

// Pieces that are on or off, where a tap flips the pieces a rule names: one button of a panel,
// a lamp and its neighbours.  The puzzle shows the states and asks for its win.
//
//     TogglePattern pins(29);                                   // the piano pins flip alone
//     pins.Tap(7); if (pins.Matches(combination)) OnComplete();
//     TogglePattern lamps(25, TogglePattern::GridNeighbours(5, 5));
//     for (int lamp : lamps.Tap(12)) ShowLamp(lamp);  if (lamps.AllOn()) OnComplete();
class TogglePattern {
public:
    // The pieces a tap on piece flips (pieces off the panel are skipped).
    using Rule = std::function<std::vector<int>(int piece)>;
    static Rule Alone();
    // Row-major pieces of a width x height grid: the piece and its orthogonal neighbours.
    static Rule GridNeighbours(int width, int height);

    explicit TogglePattern(int pieces, Rule rule = Alone());

    // Flips what the rule names and returns those pieces; nothing for a piece off the panel.
    std::vector<int> Tap(int piece);
    void Set(int piece, bool on);
    void SetAll(bool on);

    bool IsOn(int piece) const;
    int size() const { return static_cast<int>(on_.size()); }
    int CountOn() const;
    bool AllOn() const { return CountOn() == size(); }
    // Exactly the listed pieces are on: an extra one spoils it.
    bool Matches(const std::vector<int>& pattern) const;

private:
    Rule rule_;
    std::vector<bool> on_;
};
