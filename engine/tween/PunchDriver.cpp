/*
 * Adds a fading sine offset to the value read in Begin and hands the sum to the setter, so Begin
 * must run before Apply.
 */
#include "engine/tween/PunchDriver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

PunchDriver::PunchDriver(std::function<Vec3()> get, std::function<void(Vec3)> set, const Vec3& punch,
                         int swings, float elasticity)
    : get_(std::move(get)), set_(std::move(set)), punch_(punch), swings_(std::max(swings, 1)),
      elasticity_(std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f) {}

void PunchDriver::Begin(bool) {
    start_ = get_();
}

Vec3 PunchDriver::OffsetAt(const Vec3& punch, int swings, float elasticity, float f) {
    if (f <= 0 || f >= 1)
        return Vec3(0);
    // With 4 swings the sine changes sign at f = 0.25, 0.5 and 0.75; the negative stretches are
    // the back swings.
    float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(swings) * f);
    if (wave < 0)
        wave *= elasticity;
    return punch * ((1 - f) * wave);
}

void PunchDriver::Apply(const TweenProgress& progress) {
    set_(start_ + OffsetAt(punch_, swings_, elasticity_, progress.eased));
}

} // namespace engine
