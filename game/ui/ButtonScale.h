#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

// Pops a button in to its scene scale or out to almost nothing.
class ButtonScale : public engine::Behaviour {
public:
    static constexpr float SPEED = 0.4f;
    static constexpr engine::Vec3 HIDDEN_SCALE{0.01f, 0.01f, 0.01f};

    engine::Vec3 startScale{1, 1, 1};

    void Enable(bool flag);

    void OnEnable() override;
    const char* typeName() const override { return "ButtonScale"; }

private:
    engine::TweenHandle tween_;
    bool recorded_ = false;
};
