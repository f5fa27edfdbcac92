#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// A directional light shines along its object's forward axis; a point light from its position.
class Light : public Behaviour {
public:
    enum class Type { Directional, Point };
    Type type = Type::Directional;
    Vec3 colour{1, 1, 1};
    float intensity = 1;
    float range = 10;
    bool shadows = false;
    float shadowStrength = 0.8f;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "Light"; }
};

// Scene-wide look: ambient light and fog.  The last enabled one wins.
class RenderSettings : public Behaviour {
public:
    Vec3 ambient{0.3f, 0.3f, 0.35f};
    bool fog = false;
    Vec3 fogColour{0.6f, 0.65f, 0.7f};
    float fogStart = 15;
    float fogEnd = 60;
    float shadowDistance = 30;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "RenderSettings"; }
};

} // namespace engine
