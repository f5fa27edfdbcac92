/*
 * Judges opened pieces two at a time. Open remembers the first piece in waiting_, compares kinds
 * on the second, and either marks both matched or queues them in closing_; Advance later closes
 * the queued pairs. A mismatched piece stays marked open until then, so opening it again is
 * ignored.
 */
#include "game/puzzles/PairMatcher.h"

#include <algorithm>

PairMatcher::PairMatcher(std::vector<int> kinds, Settings settings)
    : kinds_(std::move(kinds)), settings_(settings), open_(kinds_.size(), false),
      matched_(kinds_.size(), false) {}

PairMatcher::Opened PairMatcher::Open(int piece) {
    if (piece < 0 || piece >= pieces() || open_[static_cast<size_t>(piece)])
        return {};
    if (settings_.blocking == Blocking::WhileJudging && judging())
        return {};
    open_[static_cast<size_t>(piece)] = true;
    if (waiting_ < 0) {
        waiting_ = piece;
        return {.kind = Opened::Kind::First, .first = piece};
    }
    // Emptying waiting_ before the kinds are compared lets the next piece start a new attempt
    // whichever way this one goes.
    const int first = std::exchange(waiting_, -1);
    if (kinds_[static_cast<size_t>(first)] != kinds_[static_cast<size_t>(piece)]) {
        closing_.push_back({first, piece, settings_.closeDelay});
        return {.kind = Opened::Kind::Mismatched, .first = first, .second = piece};
    }
    matched_[static_cast<size_t>(first)] = matched_[static_cast<size_t>(piece)] = true;
    return {.kind = Opened::Kind::Matched, .first = first, .second = piece, .allMatched = allMatched()};
}

// Pending pairs all start with the same delay, so the front one is due first and the loop may stop
// at the first that is not. The 1e-6 margin absorbs float rounding from subtracting frame times.
std::vector<std::pair<int, int>> PairMatcher::Advance(float seconds) {
    std::vector<std::pair<int, int>> closed;
    for (Closing& c : closing_)
        c.left -= seconds;
    // Closes in the order they were judged, so a puzzle lowering them sees the player's order.
    while (!closing_.empty() && closing_.front().left <= 1e-6f) {
        const Closing c = closing_.front();
        closing_.erase(closing_.begin());
        open_[static_cast<size_t>(c.first)] = open_[static_cast<size_t>(c.second)] = false;
        closed.emplace_back(c.first, c.second);
    }
    return closed;
}

void PairMatcher::MatchAll() {
    closing_.clear();
    waiting_ = -1;
    std::fill(open_.begin(), open_.end(), true);
    std::fill(matched_.begin(), matched_.end(), true);
}

bool PairMatcher::IsOpen(int piece) const {
    return piece >= 0 && piece < pieces() && open_[static_cast<size_t>(piece)];
}

bool PairMatcher::IsMatched(int piece) const {
    return piece >= 0 && piece < pieces() && matched_[static_cast<size_t>(piece)];
}

// all_of is true for an empty range, so a matcher without pieces is explicitly not solved.
bool PairMatcher::allMatched() const {
    return !kinds_.empty() && std::all_of(matched_.begin(), matched_.end(), [](bool m) { return m; });
}
