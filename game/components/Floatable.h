#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

// The floating reveal of an item a character or a puzzle brings out: it pops in with a punch,
// turns about its axis and bobs up and down until deactivated.
class Floatable : public engine::Behaviour {
public:
    bool scaleOnShow = true;
    bool rotate = true;
    engine::Vec3 rotationAxis{0, 1, 0};

    void Activate(float delay);
    // Stops the bobbing and puts the object back where it started floating.
    void Deactivate();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Floatable"; }

private:
    engine::Vec3 floatStart_{0};
    bool floating_ = false;
    engine::TweenHandle bob_;
    engine::TweenHandle spin_;
};
