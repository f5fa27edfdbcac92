#pragma once

#include "engine/core/Behaviour.h"

// A pointing hand in the UI that nudges sideways, out and back, for as long as it exists.
class Point : public engine::Behaviour {
public:
    static constexpr float OUT_X = 90;
    static constexpr float BACK_X = 60;
    static constexpr float STEP_TIME = 0.4f;

    void Awake() override;
    const char* typeName() const override { return "Point"; }

private:
    void MoveOut();
};
