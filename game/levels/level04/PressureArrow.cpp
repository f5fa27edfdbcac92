/*
 * Turns a reading into a needle rotation: SetValue stores the target, Update moves renderValue
 * towards it, and Angle maps that to degrees.
 */
#include "game/levels/level04/PressureArrow.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

#include <algorithm>
#include <cmath>

namespace {
// Both ends are included, so the tremble is -2, -1, 0 or 1 degrees.
constexpr int TREMBLE_MIN = -2;
constexpr int TREMBLE_MAX = 1;
} // namespace

void PressureArrow::Awake() {
    random_.seed(engine::Application::randomSeed());
}

void PressureArrow::SetValue(float n) {
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow.
    value = std::clamp(n, 0.0f, std::max(maxValue, 0.0f));
}

float PressureArrow::Angle() const {
    // By default a renderValue of 10 out of 40 gives 45 degrees.
    const float share = maxValue > 0 ? renderValue / maxValue : 0;
    return startAngle + share * (endAngle - startAngle);
}

void PressureArrow::Update() {
    // An easing below 1 counts as 1, so the needle cannot overshoot.
    renderValue += (value - renderValue) / std::max(easing, 1.0f);
    float degrees = Angle();
    if (shake)
        degrees += static_cast<float>(std::uniform_int_distribution<int>(TREMBLE_MIN, TREMBLE_MAX)(random_));
    // A needle at rest leaves its transform alone, so a still panel is not redrawn every frame.
    if (shownDegrees_ && std::abs(*shownDegrees_ - degrees) < REST_DEGREES)
        return;
    shownDegrees_ = degrees;
    transform()->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

void PressureArrow::Reflect(engine::FieldVisitor& v) {
    v.Field("startAngle", startAngle);
    v.Field("endAngle", endAngle);
    v.Field("value", value);
    v.Field("maxValue", maxValue);
    v.Field("renderValue", renderValue);
    v.Field("easing", easing);
    v.Field("shake", shake);
    v.Field("axis", axis);
}
