#include "game/components/Door.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"

void Door::OnColliderDown() {
    // Like every pointer-driven component, it leaves a press on the UI in front of it alone.
    if (IsPointerOverUI())
        return;
    dragging = true;
    DispatchEvent(ComponentEventType::Start);
}

void Door::OnColliderUp() {
    if (!dragging)
        return;
    dragging = false;
    if (isEnabled)
        DispatchEvent(ComponentEventType::Stop);
}

void Door::Reflect(engine::FieldVisitor& v) {
    BaseComponent::Reflect(v);
    v.Field("startAngle", startAngle);
    v.Field("endAngle", endAngle);
    v.Field("smoothing", smoothing);
    v.Field("startPoint", startPoint);
    v.Field("endPoint", endPoint);
}
