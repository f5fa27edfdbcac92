/*
 * Compares entered symbols with a fixed code, either one by one in Enter or all together in Judge.
 * Both share entered_, which never grows beyond the code through Enter and is emptied by a wrong
 * result.
 */
#include "game/puzzles/CodeEntry.h"

#include <utility>

CodeEntry::CodeEntry(std::vector<int> code, Judging judging) : code_(std::move(code)), judging_(judging) {}

CodeEntry::Result CodeEntry::Enter(int symbol) {
    if (solved_ || showing_ || entered_.size() >= code_.size())
        return Result::Ignored;
    entered_.push_back(symbol);
    if (judging_ == Judging::AtEnd)
        return entered_.size() == code_.size() ? Result::Full : Result::Accepted;
    // The symbol just pushed is compared with the code at its own place; earlier ones already
    // matched, or the attempt would have been cleared.
    if (symbol != code_[entered_.size() - 1]) {
        entered_.clear();
        return Result::Wrong;
    }
    if (entered_.size() < code_.size())
        return Result::Accepted;
    solved_ = true;
    return Result::Right;
}

CodeEntry::Result CodeEntry::Judge() {
    // An empty code would equal the empty entries and count as solved, hence its own check.
    if (solved_ || code_.empty() || entered_.size() < code_.size())
        return Result::Ignored;
    if (entered_ != code_) {
        entered_.clear();
        return Result::Wrong;
    }
    solved_ = true;
    return Result::Right;
}

void CodeEntry::Reset() {
    entered_.clear();
    solved_ = false;
    showing_ = false;
}

void CodeEntry::Solve() {
    entered_ = code_;
    solved_ = true;
    showing_ = false;
}

const std::vector<int>& CodeEntry::StartShow() {
    entered_.clear();
    showing_ = true;
    return code_;
}
