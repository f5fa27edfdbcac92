#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/components/IPuzzlePart.h"
#include "game/puzzles/CyclicCounter.h"

#include <string>

class Puzzle;

// One cube of the stone puzzle: each press turns it a quarter turn about its local z axis.  It
// is right at no turn or at its alternative state, and shows which by its material.
class StoneCube : public engine::Behaviour, public IPuzzlePart {
public:
    static constexpr int TURNS = 4;
    static constexpr float QUARTER_TURN = 90;
    static constexpr float TURN_TIME = 0.4f;

    // Quarter turns, 0 to 3.
    int state = 0;
    // A second state that counts as right (the cube looks the same there).
    int alternativeState = 0;
    engine::Ref<Puzzle> puzzle;
    std::string normalStateMat;
    std::string correctStateMat;
    // A turn is running; presses wait for it.
    bool busy = false;

    StoneCube();

    bool IsCorrect() const { return state == 0 || state == alternativeState; }
    // Takes the rotation of the current state at once.
    void ShowState() { turns_.Show(transform()); }
    // Turns to the current state after delay, then reports to the puzzle.
    void Turn(float delay) { turns_.Turn(transform(), delay); }
    void SetColour();

    void Awake() override;
    void OnColliderDown() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "StoneCube"; }

private:
    CyclicCounter turns_;
};
