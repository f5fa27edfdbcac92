/*
 * Follows a dial's angle through a list of target pins. Follow turns the angle into a pin and
 * compares it with the current target and the one before; a reset blocks further angles until
 * Rearm, and opening blocks them for good.
 */
#include "game/puzzles/DialCode.h"

#include <algorithm>
#include <cmath>
#include <utility>

DialCode::DialCode(std::vector<int> targets, int pins, float anglePerPin)
    : targets_(std::move(targets)), pins_(std::max(pins, 1)), anglePerPin_(anglePerPin > 0 ? anglePerPin : 1),
      currentPin_(centre()) {}

// Adding the centre's angle puts rest on the middle pin. With 19 pins of 20 degrees, 30 gives 210
// / 20 = 10.5 and pin 10, while 50 gives 11.5 and pin 12.
int DialCode::PinAt(float angle) const {
    // nearbyint rounds halves to even in the default rounding mode.
    const float pin = std::nearbyint((angle + static_cast<float>(centre()) * anglePerPin_) / anglePerPin_);
    if (!std::isfinite(pin))
        return centre();
    return std::clamp(static_cast<int>(pin), 0, pins_ - 1);
}

DialCode::Result DialCode::Follow(float angle) {
    if (opened_ || resetting_ || targets_.empty())
        return Result::Ignored;
    currentPin_ = PinAt(angle);
    // The centre returns before the range check, so crossing it does not reset the attempt.
    if (currentPin_ == centre())
        return Result::Centre;
    const int target = targets_[next_];
    if (currentPin_ == target) {
        if (++next_ == targets_.size()) {
            opened_ = true;
            return Result::Opened;
        }
        return Result::Reached;
    }
    const int previous = next_ == 0 ? centre() : targets_[next_ - 1];
    // The target's side of the centre decides which way is past. With centre 9 and first target 5,
    // pins 8 to 6 are Turning, while 4 is past and 10 is back, so both reset.
    const bool left = target < centre();
    const bool past = left ? currentPin_ < target : currentPin_ > target;
    const bool back = left ? currentPin_ > previous : currentPin_ < previous;
    if (past || back) {
        next_ = 0;
        resetting_ = true;
        return Result::Reset;
    }
    return Result::Turning;
}

void DialCode::Rearm() {
    resetting_ = false;
    next_ = 0;
    currentPin_ = centre();
}

void DialCode::Open() {
    next_ = targets_.size();
    if (!targets_.empty())
        currentPin_ = targets_.back();
    opened_ = true;
}
