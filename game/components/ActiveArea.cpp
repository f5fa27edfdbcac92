/*
 * Watches a target's position against a box centred on this object and reports only the crossings.
 * Init measures the box before removing the collider, and Update compares each frame with the last
 * result.
 */
#include "game/components/ActiveArea.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <cmath>

void ActiveArea::Init() {
    if (!collider)
        return;
    // Half the size on each axis: a 4 by 2 by 4 box reaches 2, 1 and 2 units from the centre,
    // edges included.
    radius = collider->bounds().Size() * 0.5f;
    // The area only watches; it must never take a tap.
    engine::Destroy(collider.get());
    collider.Reset();
}

void ActiveArea::Update() {
    if (!isEnabled || !targetObject)
        return;
    const engine::Vec3 d = targetObject->transform()->position() - transform()->position();
    const bool inside = std::abs(d.x) <= radius.x && std::abs(d.y) <= radius.y && std::abs(d.z) <= radius.z;
    if (inside && !objectInRange)
        DispatchEvent(ComponentEventType::Enter);
    else if (!inside && objectInRange)
        DispatchEvent(ComponentEventType::Exit);
    // Stored after the dispatch, so receivers still see the previous state during Enter or Exit.
    objectInRange = inside;
}

void ActiveArea::Reflect(engine::FieldVisitor& v) {
    BaseComponent::Reflect(v);
    v.Field("targetObject", targetObject);
}
