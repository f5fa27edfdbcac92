#pragma once

#include <cstddef>
#include <vector>

// A dial turned to targets in order, one pin per anglePerPin degrees, the centre pin at rest:
// the safe.  Each target must be reached without going past it or back past the previous
// target (the centre before the first); either resets the attempt, and the dial ignores its
// angles until Rearm (the safe spins back first).  The pin is kept on the row of pins, so a dial
// turned beyond its last pin reads as the last pin.
class DialCode {
public:
    enum class Result { Ignored, Centre, Turning, Reached, Opened, Reset };

    DialCode(std::vector<int> targets, int pins = 19, float anglePerPin = 20);

    // The pin under an angle (degrees, 0 at rest): halves go to the even pin.
    int PinAt(float angle) const;
    Result Follow(float angle);
    void Rearm();
    // The skip: opened at the last target.
    void Open();

    int centre() const { return pins_ / 2; }
    int currentPin() const { return currentPin_; }
    std::size_t targetIndex() const { return next_; }
    bool opened() const { return opened_; }

private:
    std::vector<int> targets_;
    int pins_;
    float anglePerPin_;
    int currentPin_;
    std::size_t next_ = 0;
    bool opened_ = false;
    bool resetting_ = false;
};
