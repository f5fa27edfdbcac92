#pragma once

#include "game/components/BaseComponent.h"

// Reports Enter when its target object comes inside the box around it and Exit when it leaves.
// The box is its collider's bounds at start-up; the collider is then removed, so the area can
// never be tapped.
class ActiveArea : public BaseComponent {
public:
    engine::Ref<engine::GameObject> targetObject;
    engine::Vec3 radius{0};
    bool objectInRange = false;

    void Init() override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ActiveArea"; }
};
