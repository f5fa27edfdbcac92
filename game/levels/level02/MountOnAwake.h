#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Something a level puts on a figure it does not own (a helmet on the player's head): when the
// object first wakes it moves under mount, keeping its local pose, and follows it from then on.
class MountOnAwake : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> mount;

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "MountOnAwake"; }
};
