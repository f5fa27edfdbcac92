#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/components/IPuzzlePart.h"

// One of the safe's pins: the dial pushes it in as it passes, and the safe pops it out again
// when a wrong turn resets the lock.
class LockPin : public engine::Behaviour, public IPuzzlePart {
public:
    static constexpr float MOVE_TIME = 0.4f;

    bool pushed = false;
    engine::Vec3 startPosition{0};
    engine::Vec3 pushedPosition{0.02780533f, -0.3217993f, -0.02080297f};

    void Push();
    void Pop();

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "LockPin"; }
};
