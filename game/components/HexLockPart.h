#pragma once

#include "game/components/Touchable.h"
#include "game/puzzles/CyclicCounter.h"

// A ring of the hex lock: each press of any ring turns every free ring a sixth of a turn about
// the vertical axis; the lock opens when every ring stands at its target position.
class HexLockPart : public Touchable {
public:
    static constexpr int POSITIONS = 6;
    static constexpr float SIXTH = 60;
    static constexpr float TURN_TIME = 0.6f;

    bool isBlocked = false;
    int targetPos = 0;
    int currentPos = 0;
    // The angle about the vertical axis that shows the solved position.
    float targetDeg = 240;
    // Sixths turned so far; currentPos is this modulo six.
    int currentRotations = 0;
    // A turn is running.
    bool busy = false;
    // Called when a turn has come to rest (the lock clears its busy flag then).
    std::function<void()> onTurned;

    HexLockPart();

    bool IsSolved() const { return currentPos == targetPos; }
    // A sixth of a turn on, unless blocked or already turning; false when it does not turn.
    bool Turn();
    // The skip: straight to the solved angle.
    void TurnToTarget();

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "HexLockPart"; }

private:
    CyclicCounter turns_;
};
