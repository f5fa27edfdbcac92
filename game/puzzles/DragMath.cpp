/*
 * Supplies the geometry for dragging: where the finger is in the dragged object's parent space,
 * how that point is limited to a box or line, and how the object eases there. A drag can take its
 * depth from ScreenPointOf, get a target from FingerInParentSpace, constrain it and pass it to
 * EaseTowards each frame. The caller owns the velocity and must keep it between frames.
 */
#include "game/puzzles/DragMath.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace DragMath {

namespace {
// Compared with squared lengths, so anything shorter than about 1e-6 counts as having no length.
constexpr float MIN_LENGTH_SQUARED = 1e-12f;
}

engine::Vec3 SmoothDamp(const engine::Vec3& current, const engine::Vec3& target, engine::Vec3& velocity,
                        float smoothTime, float deltaTime) {
    // Written as a negation so that NaN is caught as well as zero and negative times.
    if (!(deltaTime > 0))
        return current;
    if (!(smoothTime > 0)) {
        velocity = engine::Vec3(0);
        return target;
    }
    // For smoothTime 1 and deltaTime 0.5, omega is 2 and x is 1, giving decay 0.368. From rest at
    // 10 with target 0, change and temp are both 10, so the output is 20 * 0.368 = 7.37 and the
    // velocity -7.37.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const engine::Vec3 change = current - target;
    const engine::Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    engine::Vec3 output = target + (change + temp) * decay;
    // Arriving past the target would swing back: stop on it instead.
    if (glm::dot(target - current, output - target) > 0) {
        output = target;
        velocity = engine::Vec3(0);
    }
    return output;
}

void EaseTowards(engine::Transform* object, const engine::Vec3& target, engine::Vec3& velocity,
                 float smoothTime) {
    object->SetLocalPosition(
        SmoothDamp(object->localPosition(), target, velocity, smoothTime, engine::Time::deltaTime()));
}

engine::Vec3 ClampToBox(const engine::Vec3& p, const engine::Vec3& corner, const engine::Vec3& otherCorner) {
    // glm::clamp needs its lower bound first, so the corners are sorted on each axis.
    return glm::clamp(p, glm::min(corner, otherCorner), glm::max(corner, otherCorner));
}

engine::Vec3 ProjectOntoLine(const engine::Vec3& p, const engine::Vec3& start,
                             const engine::Vec3& direction) {
    const float lengthSquared = glm::dot(direction, direction);
    if (lengthSquared < MIN_LENGTH_SQUARED)
        return start;
    // Dividing by the squared length lets direction have any length: from the origin along (4, 0,
    // 0), the point (3, 5, 0) gives 12 / 16 = 0.75 and lands on (3, 0, 0).
    return start + direction * (glm::dot(p - start, direction) / lengthSquared);
}

float Ratio(float part, float whole) {
    return whole * whole < MIN_LENGTH_SQUARED ? 0.0f : part / whole;
}

std::vector<float> EvenSnapPositions(int parts) {
    // A single part would divide by parts - 1 = 0 below. Five parts give 0, 0.25, 0.5, 0.75 and 1.
    if (parts == 1)
        return {0.0f};
    std::vector<float> positions;
    for (int i = 0; i < parts; ++i)
        positions.push_back(static_cast<float>(i) / static_cast<float>(parts - 1));
    return positions;
}

engine::Vec2 FingerScreenPosition() {
    return engine::Input::current().pointerPosition();
}

engine::Vec3 ScreenPointOf(const engine::Transform* object) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->WorldToScreenPoint(object->position()) : engine::Vec3(0);
}

engine::Vec3 FingerWorldPoint(const engine::Transform* object, float depth) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return object->position();
    return camera->ScreenToWorldPoint(engine::Vec3(FingerScreenPosition(), depth));
}

engine::Vec3 ToParentSpace(const engine::Transform* object, const engine::Vec3& world) {
    const engine::Transform* parent = object->parent();
    // Local positions are relative to the parent, so a world point must be converted before it can
    // serve as a target for EaseTowards.
    return parent ? parent->InverseTransformPoint(world) : world;
}

engine::Vec3 FingerInParentSpace(const engine::Transform* object, float depth) {
    return ToParentSpace(object, FingerWorldPoint(object, depth));
}

float ValueAtProgress(float progress, float minValue, float maxValue) {
    // std::clamp needs ordered bounds, and minValue may be the larger: from 10 to 2, progress 0.25
    // gives 8, and 1.5 gives -2, held at 2.
    return std::clamp(minValue + (maxValue - minValue) * progress, std::min(minValue, maxValue),
                      std::max(minValue, maxValue));
}

} // namespace DragMath
