#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/components/IPuzzlePart.h"
#include "game/puzzles/CyclicCounter.h"

class Puzzle;

// One strip of the desk's symbols: each press slides it up one symbol of nine, and after the
// last it climbs once more and snaps back to the first.
class Symbols : public engine::Behaviour, public IPuzzlePart {
public:
    static constexpr int POSITIONS = 9;
    static constexpr float STEP = 0.04f;
    static constexpr float MOVE_TIME = 0.4f;

    // The moving strip (this object when empty).
    engine::Ref<engine::GameObject> symbols;
    bool busy = false;
    int state = 0;
    engine::Ref<Puzzle> main;
    engine::Vec3 startPosition{0};

    Symbols();

    // Slides to the current state, then reports to the desk.
    void Move();
    void Awake() override;
    void OnColliderDown() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Symbols"; }

private:
    engine::Transform* Strip() const;

    CyclicCounter steps_;
};
