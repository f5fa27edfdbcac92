#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Transform;
}

// The maths every drag component shares: the critically damped approach towards a target, lines
// that may have no length, and the finger seen from the scene (a screen point at a depth, in the
// dragged object's parent space).
namespace DragMath {

// Moves current towards target like a critically damped spring that takes about smoothTime
// seconds, keeping its speed in velocity between calls; never overshoots the target.  A zero
// smoothTime arrives at once; a zero deltaTime changes nothing.
engine::Vec3 SmoothDamp(const engine::Vec3& current, const engine::Vec3& target, engine::Vec3& velocity,
                        float smoothTime, float deltaTime);

// Moves the object's local position one frame (of engine::Time) towards target with SmoothDamp:
// the easing every dragged piece shares, dragging or not.
void EaseTowards(engine::Transform* object, const engine::Vec3& target, engine::Vec3& velocity,
                 float smoothTime);

// p with each coordinate clamped between the two corners, whichever way round they are given.
engine::Vec3 ClampToBox(const engine::Vec3& p, const engine::Vec3& corner, const engine::Vec3& otherCorner);

// The point of the line through start along direction nearest to p; start itself when the line
// has no length.
engine::Vec3 ProjectOntoLine(const engine::Vec3& p, const engine::Vec3& start, const engine::Vec3& direction);

// part / whole, or 0 when whole has no length, so a degenerate line never yields NaN.
float Ratio(float part, float whole);

// parts evenly spaced progress values from 0 to 1, both ends included; one part is 0 alone,
// fewer parts none.
std::vector<float> EvenSnapPositions(int parts);

// The finger (primary pointer) in screen pixels.
engine::Vec2 FingerScreenPosition();

// The object's screen position (z: its distance in front of the main camera); zero without one.
engine::Vec3 ScreenPointOf(const engine::Transform* object);

// The finger's point at depth in front of the main camera, in world space.  Without a camera
// it is the object's own position, so nothing moves.
engine::Vec3 FingerWorldPoint(const engine::Transform* object, float depth);

// A world point in the object's parent space (world space for a root object).
engine::Vec3 ToParentSpace(const engine::Transform* object, const engine::Vec3& world);

// The finger's point at depth, in the object's parent space: where a dragged object follows.
engine::Vec3 FingerInParentSpace(const engine::Transform* object, float depth);

// A linear component's value at progress: from minValue at 0 to maxValue at 1, clamped to them.
float ValueAtProgress(float progress, float minValue, float maxValue);

} // namespace DragMath
