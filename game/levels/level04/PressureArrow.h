#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <optional>
#include <random>

// The electricity panel's pressure gauge: a needle that eases towards its value every frame and,
// when shaking, trembles by a few whole degrees.
class PressureArrow : public engine::Behaviour {
public:
    // Closer than this to the angle shown, the needle is not moved.
    static constexpr float REST_DEGREES = 0.01f;

    float startAngle = 0;
    float endAngle = 180;
    float value = 0;
    float maxValue = 40;
    float renderValue = 0;
    // The needle covers 1 / easing of the remaining way each frame.
    float easing = 10;
    bool shake = false;
    engine::Vec3 axis{0, 0, 1};

    // Stores n clamped to 0 ... maxValue.
    void SetValue(float n);
    // The needle's angle for the value it shows now, without the tremble.
    float Angle() const;

    void Awake() override;
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "PressureArrow"; }

private:
    std::mt19937 random_;
    std::optional<float> shownDegrees_;
};
