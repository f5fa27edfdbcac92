#pragma once

#include "game/components/BaseComponent.h"
#include "game/puzzles/CyclicCounter.h"

class Puzzle;

// One wheel of a number lock: each tap turns it on by one digit and, once the turn has played,
// tells its puzzle.  After 9 it turns on to 0.
class LockNumber : public BaseComponent {
public:
    static constexpr int DIGITS = 10;
    static constexpr float ZERO_ANGLE = 53;
    // A step is 35.75 degrees, not a tenth of a turn, so the wheel jumps 2.5 degrees when it
    // comes round to 0 again; the lock faces are cut for it.
    static constexpr float STEP_ANGLE = 35.75f;

    bool busy = false;
    int currentNumber = 0;
    engine::Ref<Puzzle> main;

    LockNumber();

    // The wheel's turn about z for a digit.
    static float AngleOfNumber(int number) { return ZERO_ANGLE + STEP_ANGLE * static_cast<float>(number); }

    void OnColliderDown() override;
    // Turns to currentNumber; the lock puzzle also calls it after setting the numbers itself.
    void Rotate();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "LockNumber"; }

private:
    CyclicCounter turns_;
};
