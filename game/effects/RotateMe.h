#pragma once

#include "engine/core/Behaviour.h"

// Every few seconds flips its object over (half a turn about its right axis) and then gives it
// a quarter turn about its up axis.
class RotateMe : public engine::Behaviour {
public:
    static constexpr float FIRST_DELAY = 2;
    static constexpr float INTERVAL = 6;
    static constexpr float TURN_TIME = 0.8f;

    void Start() override;
    const char* typeName() const override { return "RotateMe"; }

private:
    void Flip();
};
