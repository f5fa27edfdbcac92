#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

// What a curve drives on its target object.
enum class AnimatedProperty { Position, Euler, Scale, Colour };

// How values between two keyframes are found.
enum class CurveInterpolation { Linear, Smooth };

struct Keyframe {
    float time = 0;
    Vec4 value{0}; // xyz for transforms, rgba for colours
};

// One property of one child, keyed over time.  Smooth curves are cubic Hermite splines with
// Catmull-Rom tangents; looping clips wrap those tangents so that the seam is as smooth as the rest.
struct AnimationCurve {
    std::string path; // child of the animated object ("Hips/Torso"); empty for the object itself
    AnimatedProperty property = AnimatedProperty::Position;
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    std::vector<Keyframe> keys; // sorted by time, at least one

    // The value at time t (seconds from the clip start, already wrapped or clamped by the caller).
    Vec4 Sample(float t, bool loop, float clipLength) const;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string stringParameter;
    float floatParameter = 0;
};

class AnimationClip {
public:
    std::string name;
    float length = 0; // seconds
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events; // sorted by time

    // Reads a clip from its JSON text; throws std::runtime_error naming fileName on any problem.
    static AnimationClip FromJson(const std::string& text, const std::string& fileName);

    // The clip-local time for a play time that may run past the end: wrapped when looping, else held.
    float LocalTime(double playTime, bool looping) const;
};

} // namespace engine
