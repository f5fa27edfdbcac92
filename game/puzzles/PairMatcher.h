#pragma once

#include <utility>
#include <vector>

// Pieces hiding kinds in pairs (memory tiles, memory caps): two opened pieces of one kind stay
// open, two of different kinds close again after closeDelay.  Whether the player may open more
// pieces while a wrong pair waits to close is the puzzle's choice:
// the tiles block, the caps let a new attempt start.
//
// The matcher keeps its own clock: the puzzle calls Advance(frame time) every frame and shuts
// the pairs it returns.  A skip (MatchAll) voids every pending close, so a late close never
// shuts a pair of a solved puzzle.
//
//     switch (matcher.Open(index).kind) { case PairMatcher::Opened::Kind::Matched: ...; }
//     for (auto [a, b] : matcher.Advance(dt)) { Lower(a); Lower(b); }
class PairMatcher {
public:
    enum class Blocking { WhileJudging, Never };
    struct Settings {
        Blocking blocking = Blocking::WhileJudging;
        float closeDelay = 0.5f;
    };
    struct Opened {
        enum class Kind { Ignored, First, Matched, Mismatched } kind = Kind::Ignored;
        // The pair judged (Matched, Mismatched).
        int first = -1;
        int second = -1;
        bool allMatched = false;
    };

    PairMatcher(std::vector<int> kinds, Settings settings);

    Opened Open(int piece);
    std::vector<std::pair<int, int>> Advance(float seconds);
    void MatchAll();

    bool IsOpen(int piece) const;
    bool IsMatched(int piece) const;
    bool judging() const { return !closing_.empty(); }
    bool allMatched() const;
    int pieces() const { return static_cast<int>(kinds_.size()); }

private:
    struct Closing {
        int first;
        int second;
        float left;
    };
    std::vector<int> kinds_;
    Settings settings_;
    std::vector<bool> open_;
    std::vector<bool> matched_;
    int waiting_ = -1;
    std::vector<Closing> closing_;
};
