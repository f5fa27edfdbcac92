/*
 * Draws a list of random offsets when a shake begins and plays them back by blending neighbours.
 * Apply picks the offset for the current progress and Show adds it to the rest pose. Show also
 * compares the transform with what it showed last, so a move made elsewhere in between shifts the
 * rest pose instead of being lost.
 */
#include "engine/tween/ShakeDriver.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Drawn from the generator's raw output, which the standard fixes, so a seed gives the same
// shake with every standard library.
float Uniform01(std::mt19937& random) {
    // Keeps the top 24 of 32 bits, which a float holds exactly, so the result is at least 0 and
    // never rounds up to 1.
    return static_cast<float>(random() >> 8) * (1.0f / 16777216.0f);
}

Vec3 RandomDirection(std::mt19937& random) {
    // An even height z with an even angle phi spreads directions evenly over the sphere.
    const float z = 2 * Uniform01(random) - 1;
    const float phi = 2 * std::numbers::pi_v<float> * Uniform01(random);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return Vec3(r * std::cos(phi), r * std::sin(phi), z);
}

Vec3 TurnedFrom(const Vec3& direction, float maxDegrees, std::mt19937& random) {
    Vec3 axis = glm::cross(direction, RandomDirection(random));
    // A random direction almost parallel to this one gives no usable axis, so a fixed one is
    // crossed instead.
    if (glm::length(axis) < 1e-4f)
        axis = glm::cross(direction, std::abs(direction.x) < 0.9f ? kRight : kUp);
    const float degrees = (2 * Uniform01(random) - 1) * maxDegrees;
    return AngleAxis(degrees, axis) * direction;
}

} // namespace

ShakeDriver::ShakeDriver(Transform* target, Channel channel, float duration, const Vec3& strength,
                         int vibrato, float randomness, bool fadeOut, std::mt19937& random)
    : target_(target), channel_(channel), duration_(std::max(duration, 0.0f)), strength_(strength),
      vibrato_(std::max(vibrato, 1)),
      randomness_(std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 90.0f),
      fadeOut_(fadeOut), random_(random) {}

void ShakeDriver::Begin(bool) {
    begun_ = true;
    restPosition_ = shownPosition_ = target_->localPosition();
    restRotation_ = shownRotation_ = target_->localRotation();
    // Past a few thousand offsets a shake is noise at any frame rate; the cap also keeps absurd
    // durations or vibratos from asking for unbounded memory.
    constexpr double kMostSteps = 4096;
    const double wanted = std::round(static_cast<double>(duration_) * vibrato_);
    // Half a second at 10 offsets per second gives 5 steps and 6 entries, the first and last zero.
    // The minimum of 2 leaves one real offset between them.
    const int steps =
        static_cast<int>(std::clamp(std::isfinite(wanted) ? wanted : kMostSteps, 2.0, kMostSteps));
    offsets_.assign(1, Vec3(0));
    Vec3 direction = RandomDirection(random_);
    for (int k = 1; k < steps; ++k) {
        // With 5 steps the reach falls through 0.8, 0.6, 0.4 and 0.2.
        const float reach = fadeOut_ ? 1 - static_cast<float>(k) / static_cast<float>(steps) : 1.0f;
        offsets_.push_back(direction * strength_ * reach);
        direction = TurnedFrom(-direction, randomness_, random_);
    }
    offsets_.push_back(Vec3(0));
}

Vec3 ShakeDriver::OffsetAt(float f) const {
    if (f <= 0 || f >= 1 || offsets_.size() < 2)
        return Vec3(0);
    const float x = f * static_cast<float>(offsets_.size() - 1);
    // With 6 entries, f = 0.5 gives x = 2.5, halfway between entries 2 and 3. The cap keeps i + 1
    // inside the list.
    const size_t i = std::min(static_cast<size_t>(x), offsets_.size() - 2);
    return glm::mix(offsets_[i], offsets_[i + 1], x - static_cast<float>(i));
}

void ShakeDriver::Show(const Vec3& offset) {
    if (channel_ == Channel::Position) {
        if (target_->localPosition() != shownPosition_)
            restPosition_ += target_->localPosition() - shownPosition_;
        target_->SetLocalPosition(offset == Vec3(0) ? restPosition_ : restPosition_ + offset);
        // Read back from the transform, so the exact comparison next time uses the value it
        // reports.
        shownPosition_ = target_->localPosition();
    } else {
        if (target_->localRotation() != shownRotation_)
            restRotation_ = glm::normalize(target_->localRotation() * glm::inverse(shownTurn_));
        shownTurn_ = QuatFromEuler(offset);
        target_->SetLocalRotation(offset == Vec3(0) ? restRotation_ : restRotation_ * shownTurn_);
        shownRotation_ = target_->localRotation();
    }
}

void ShakeDriver::Apply(const TweenProgress& progress) {
    Show(OffsetAt(progress.eased));
}

void ShakeDriver::Stopped() {
    // Before Begin no rest pose has been recorded, so there is nothing to return to.
    if (begun_)
        Show(Vec3(0));
}

} // namespace engine
