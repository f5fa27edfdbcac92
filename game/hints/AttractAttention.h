#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

// Makes its object pulse in size until told to stop (the tutorial points at a button with it).
class AttractAttention : public engine::Behaviour {
public:
    float scale = 1.2f;
    float scaleSpeed = 0.4f;
    bool active = false;

    // Takes the object's present scale as the one it rests at.
    void Init();
    void Attract();
    // The pulse under way finishes and the object comes to rest.
    void Stop();

    void OnDisable() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "AttractAttention"; }

private:
    void ZoomIn();
    void ZoomOut();

    engine::Vec3 restScale_{1};
    bool initialised_ = false;
    engine::TweenHandle pulse_;
};
