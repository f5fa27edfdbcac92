#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

// The lift-and-drop or move animation a tap target plays on itself.
class Removable : public engine::Behaviour {
public:
    engine::Ease rotateEasing = engine::Ease::Linear;
    engine::Vec3 topPosition{0};
    engine::Vec3 bottomPosition{0};
    engine::Vec3 rotationAxis{0, 1, 0};
    float rotationAmount = 0;
    float effectTime = 0.3f;
    bool rotate = false;
    bool move = true;

    // Lifts the object to topPosition and drops it to bottomPosition, turning it if asked.
    void Remove();
    // Moves it to topPosition and turns it, as asked.
    void Move();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Removable"; }

private:
    void StartRotation(engine::Ease ease);
};
