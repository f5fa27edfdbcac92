#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

#include <cstdint>

namespace engine {

class Transform;

// Camera (or any object) shakes of the local position or the local rotation, about the rest
// pose the transform has when the shake starts.  A shake ends, or stops when killed, exactly on
// its rest pose.  Offsets come from the engine's seeded generator, so a run is repeatable.
//   strength    the largest offset per axis (units, or degrees for rotation)
//   vibrato     offsets per second
//   randomness  0..180 degrees each offset may turn away from the reverse of the last
//   fadeOut     offsets shrink to nothing towards the end
namespace Shake {

TweenHandle Position(Transform* target, float duration, float strength = 1, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
TweenHandle Position(Transform* target, float duration, const Vec3& strength, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
TweenHandle Rotation(Transform* target, float duration, float strength = 90, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
TweenHandle Rotation(Transform* target, float duration, const Vec3& strength, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
// Stops every shake of the current engine; each transform goes back to its rest pose.
void StopAll();
void SetSeed(uint32_t seed);

} // namespace Shake
} // namespace engine
