#pragma once

#include "game/components/BaseComponent.h"

#include <string>

// An object the player drags freely inside a box of its parent's space (a metal detector swept
// over the ground).  It eases after the finger and reports an Update every frame.
class Draggable : public BaseComponent {
public:
    engine::Vec3 restrictionsMin{0};
    engine::Vec3 restrictionsMax{0};
    engine::Vec3 targetPosition{0};
    engine::Vec3 velocity{0};
    bool dragging = false;
    engine::Vec3 offset{0}; // world space, added to the finger's point
    float easing = 0.1f;
    engine::Vec3 screenPoint{0};
    std::string soundId;

    void Init() override;
    void Update() override;
    void OnColliderDown() override;
    void OnColliderUp() override;
    void OnEnabled(bool flag) override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Draggable"; }
};
