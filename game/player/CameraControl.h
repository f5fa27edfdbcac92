#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Transform;
}

// A simple look-at rig: the camera turns smoothly to keep a point above the player in view.
class CameraControl : public engine::Behaviour {
public:
    bool moveCamera = true;
    engine::Ref<engine::Transform> playerPosition;
    engine::Vec3 offset{0, 1.5f, 0};
    float smoothing = 7;

    void Start() override;
    void LateUpdate() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "CameraControl"; }

private:
    engine::Routine FaceTargetNextFrame();
    bool Target(engine::Vec3& point) const;
};

// Switches its own object off two seconds after it starts.
class CameraAdd : public engine::Behaviour {
public:
    static constexpr float LIFETIME = 2;

    void Start() override;
    const char* typeName() const override { return "CameraAdd"; }
};
