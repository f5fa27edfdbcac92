#pragma once

#include "game/components/BaseComponent.h"

// A door or lid that only reports the start (Start) and end (Stop) of a press on it; the view
// that owns it does the opening.
class Door : public BaseComponent {
public:
    float startAngle = 0;
    float endAngle = 0;
    float smoothing = 0.1f;
    engine::Ref<engine::GameObject> startPoint;
    engine::Ref<engine::GameObject> endPoint;
    bool dragging = false;

    void OnColliderDown() override;
    void OnColliderUp() override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Door"; }
};
