/*
 * Starts shakes of a transform's local position or rotation as tweens. The public overloads lead
 * to Make, which gives a ShakeDriver the manager's random generator and wraps it in a custom
 * tween. Stopping and seeding go to the same manager.
 */
#include "engine/tween/Shake.h"

#include "engine/core/Transform.h"
#include "engine/tween/ShakeDriver.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine::Shake {

namespace {

TweenHandle Make(Transform* target, ShakeDriver::Channel channel, float duration, const Vec3& strength,
                 int vibrato, float randomness, bool fadeOut) {
    // Without a target no tween is created and the handle is empty.
    if (!target)
        return {};
    auto driver = std::make_unique<ShakeDriver>(target, channel, duration, strength, vibrato, randomness,
                                                fadeOut, TweenManager::Get().random());
    TweenHandle handle = Tween::Custom(target, duration, std::move(driver));
    // Tween::Custom builds the state itself, so the mark that tells a shake from other custom
    // tweens is set afterwards.
    handle.state().lock()->isShake = true;
    return handle;
}

} // namespace

TweenHandle Position(Transform* target, float duration, float strength, int vibrato, float randomness,
                     bool fadeOut) {
    // Vec3(strength) puts the same number on each axis and also selects the other overload, so
    // this does not call itself.
    return Position(target, duration, Vec3(strength), vibrato, randomness, fadeOut);
}

TweenHandle Position(Transform* target, float duration, const Vec3& strength, int vibrato, float randomness,
                     bool fadeOut) {
    return Make(target, ShakeDriver::Channel::Position, duration, strength, vibrato, randomness, fadeOut);
}

TweenHandle Rotation(Transform* target, float duration, float strength, int vibrato, float randomness,
                     bool fadeOut) {
    return Rotation(target, duration, Vec3(strength), vibrato, randomness, fadeOut);
}

TweenHandle Rotation(Transform* target, float duration, const Vec3& strength, int vibrato, float randomness,
                     bool fadeOut) {
    return Make(target, ShakeDriver::Channel::Rotation, duration, strength, vibrato, randomness, fadeOut);
}

void StopAll() {
    TweenManager::Get().StopShakes();
}

void SetSeed(uint32_t seed) {
    // A shake that has begun keeps the offsets it drew in Begin.
    TweenManager::Get().SetRandomSeed(seed);
}

} // namespace engine::Shake
