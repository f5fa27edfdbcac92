/*
 * Turns a transform by a share of a fixed turn. Apply rebuilds the turn from total progress and
 * combines it with the rotation stored in Begin, so rounding does not build up between calls.
 */
#include "engine/tween/RotateByDriver.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

RotateByDriver RotateByDriver::Euler(Transform* target, const Vec3& degrees, RotateSpace space) {
    RotateByDriver driver(target, space);
    driver.euler_ = degrees;
    return driver;
}

RotateByDriver RotateByDriver::AboutAxis(Transform* target, const Vec3& axis, float degrees,
                                         RotateSpace space) {
    RotateByDriver driver(target, space);
    driver.aboutAxis_ = true;
    driver.axis_ = axis;
    driver.degrees_ = degrees;
    return driver;
}

void RotateByDriver::Begin(bool) {
    start_ = space_ == RotateSpace::Self ? target_->localRotation() : target_->rotation();
}

Quat RotateByDriver::TurnAt(double amount) const {
    if (aboutAxis_) {
        // Whole turns are the identity; dropping them keeps endless spins precise.
        const double turn = std::fmod(static_cast<double>(degrees_) * amount, 360.0);
        return AngleAxis(static_cast<float>(turn), axis_);
    }
    // Each angle wraps on its own, in double precision: 720 degrees at amount 0.75 is 540, which
    // becomes 180.
    const glm::dvec3 turn = glm::mod(glm::dvec3(euler_) * amount, 360.0);
    return QuatFromEuler(Vec3(turn));
}

void RotateByDriver::Apply(const TweenProgress& progress) {
    const Quat turn = TurnAt(progress.total);
    // A turn multiplied on the right acts about the object's own axes, on the left about the
    // world's.
    if (space_ == RotateSpace::Self)
        target_->SetLocalRotation(glm::normalize(start_ * turn));
    else
        target_->SetRotation(glm::normalize(turn * start_));
}

} // namespace engine
