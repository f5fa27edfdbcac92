#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/components/IPuzzlePart.h"
#include "game/puzzles/CyclicCounter.h"

#include <vector>

class PuzzleCircleView;

// One ring of the stone circle: a press turns it a quarter turn about its own z axis, and the
// rings it is geared to turn with it.  It is home at state 0.
class StoneCircle : public engine::Behaviour, public IPuzzlePart {
public:
    static constexpr int TURNS = 4;
    static constexpr float QUARTER_TURN = 90;
    static constexpr float TURN_TIME = 0.3f;

    // Quarter turns, 0 to 3.
    int state = 0;
    // This ring's own turn is running.
    bool busy = false;
    std::vector<engine::Ref<StoneCircle>> connected;
    engine::Ref<PuzzleCircleView> puzzle;
    // The ring's local rotation at state 0; each state adds a quarter turn about z.
    engine::Vec3 restRotation{-115, -50, 180};

    StoneCircle();

    // Takes the rotation of the current state at once.
    void ShowState() { Turns().Show(transform()); }
    // Turns to the current state, then reports to the puzzle.
    void Turn();
    // One quarter turn on, then a report to the puzzle.
    void Advance();

    void OnColliderDown() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "StoneCircle"; }

private:
    // The counter, posed from the ring's rest as the scene gives it.
    CyclicCounter& Turns();
    CyclicCounter turns_;
};
