#pragma once

#include "game/components/BaseComponent.h"

class Puzzle;

// One wheel of a number lock: each tap turns it on by one digit and, once the turn has played,
// tells its puzzle.  After 9 it turns on to 0.
class LockNumber : public BaseComponent {
public:
    bool busy = false;
    int currentNumber = 0;
    engine::Ref<Puzzle> main;

    // The wheel's turn about z for a digit.  A step is 35.75 degrees, not a tenth of a turn, so
    // the wheel jumps 2.5 degrees when it comes round to 0 again; the lock faces are cut for it.
    static float AngleOfNumber(int number);

    void OnColliderDown() override;
    // Turns to currentNumber; the lock puzzle also calls it after setting the numbers itself.
    void Rotate();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "LockNumber"; }
};
