/*
 * Maps linear progress to eased progress. Most families write out only their accelerating curve;
 * Out mirrors it, and InOut joins a half-size copy to its mirror image. Evaluate settles the ends
 * and out-of-range input first, so its switch sees only t strictly between 0 and 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float InOut(float t, float (*in)(float)) {
    // With InQuad, t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
    return t < 0.5f ? in(2 * t) * 0.5f : 1 - in(2 - 2 * t) * 0.5f;
}

float InSine(float t) {
    return 1 - std::cos(t * kPi * 0.5f);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float InExpo(float t) {
    // The power is still about 0.001 at t = 0, so zero is handled apart.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float InBack(float t) {
    // Negative until t reaches about 0.63, which makes the pull back before the move.
    return t * t * ((kBack + 1) * t - kBack);
}
float InBackForInOut(float t) {
    return t * t * ((kBackInOut + 1) * t - kBackInOut);
}

float Out(float t, float (*in)(float)) {
    return 1 - in(1 - t);
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The negated test also catches NaN, which a plain t <= 0 would let through.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return InSine(t);
    case Ease::OutSine:
        return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1) * 0.5f;
    case Ease::InQuad:
        return InQuad(t);
    case Ease::OutQuad:
        return Out(t, InQuad);
    case Ease::InOutQuad:
        return InOut(t, InQuad);
    case Ease::InCubic:
        return InCubic(t);
    case Ease::OutCubic:
        return Out(t, InCubic);
    case Ease::InOutCubic:
        return InOut(t, InCubic);
    case Ease::InCirc:
        return InCirc(t);
    case Ease::OutCirc:
        return Out(t, InCirc);
    case Ease::InOutCirc:
        return InOut(t, InCirc);
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return Out(t, InExpo);
    case Ease::InOutExpo:
        return InOut(t, InExpo);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return Out(t, InBack);
    case Ease::InOutBack:
        return InOut(t, InBackForInOut);
    }
    return t;
}

} // namespace engine
