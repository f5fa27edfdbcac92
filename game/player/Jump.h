#pragma once

#include "engine/core/Behaviour.h"

// A hop of an object for level scripts: thrown up with force, slowed by friction and pulled by
// gravity each frame (per frame, not per second) until it lands back at its starting height.
class Jump : public engine::Behaviour {
public:
    engine::Vec3 force{0, 0.2f, 0};
    engine::Vec3 gravity{0, -0.01f, 0};
    float friction = 0.97f;
    bool rotate = true;

    void DoJump();
    bool isMoving() const { return moving_; }

    void Awake() override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Jump"; }

private:
    static constexpr float SPIN_PER_VELOCITY = 300;

    engine::Vec3 velocity_{0, 0, 0};
    float startHeight_ = 0;
    bool moving_ = false;
};
