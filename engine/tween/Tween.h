#pragma once

#include "engine/core/Math.h"
#include "engine/tween/PathDriver.h"
#include "engine/tween/RotateByDriver.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueDriver.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class Transform;

// Making tweens.  Each starts at once (after its delay), runs in the engine's Tweens phase in
// seconds of game time counted from the start of the frame it is made in (see TweenManager),
// keeps running while its target is inactive and is dropped silently, without callbacks, once
// its target (or owner) is destroyed.  Start values are read when the tween starts, after its
// delay.  A zero duration completes in the first Tweens phase the tween sees, never inside the
// call that made it, so callbacks set on the returned handle are always in time.  A null target
// makes no tween (the handle is empty).
namespace Tween {

TweenHandle Move(Transform* target, const Vec3& to, float duration);
TweenHandle MoveLocal(Transform* target, const Vec3& to, float duration);
TweenHandle MoveX(Transform* target, float to, float duration);
TweenHandle MoveY(Transform* target, float to, float duration);
TweenHandle MoveZ(Transform* target, float to, float duration);
TweenHandle MoveLocalX(Transform* target, float to, float duration);
TweenHandle MoveLocalY(Transform* target, float to, float duration);
TweenHandle MoveLocalZ(Transform* target, float to, float duration);

// To a rotation, the shortest way.  Relative ends turn the start rotation by that much.
TweenHandle Rotate(Transform* target, const Quat& to, float duration);
TweenHandle RotateLocal(Transform* target, const Quat& to, float duration);
// To Euler angles, the shortest way.  An angle past 360 names the same orientation as its
// remainder, so a wheel stepping on to 410.5 degrees from 374.75 turns one step, whatever the
// angles read back as (turns of any size are RotateBy's).
TweenHandle RotateEuler(Transform* target, const Vec3& degrees, float duration);
TweenHandle RotateLocalEuler(Transform* target, const Vec3& degrees, float duration);
// By Euler degrees of any size (720 is two turns), about the object's own or the world axes.
TweenHandle RotateBy(Transform* target, const Vec3& degrees, float duration,
                     RotateSpace space = RotateSpace::Self);
TweenHandle RotateAround(Transform* target, const Vec3& axis, float degrees, float duration,
                         RotateSpace space = RotateSpace::Self);
// One full turn about the axis every secondsPerTurn, for ever, evenly.
TweenHandle Spin(Transform* target, const Vec3& axis, float secondsPerTurn,
                 RotateSpace space = RotateSpace::Self);

TweenHandle Scale(Transform* target, const Vec3& to, float duration);
TweenHandle Scale(Transform* target, float uniform, float duration);
// The local scale punches towards scale + punch and swings back to where it was, vibrato half
// swings per second (at least one), the back swings scaled by elasticity (0..1).
TweenHandle PunchScale(Transform* target, const Vec3& punch, float duration, int vibrato = 10,
                       float elasticity = 1);

// Along a Catmull-Rom curve from the current position through the points.
TweenHandle Path(Transform* target, std::vector<Vec3> points, float duration,
                 const PathOptions& options = {});

// A tween of anything: owner is the object whose destruction ends it (null: nothing does).
TweenHandle Custom(const Object* owner, float duration, std::unique_ptr<TweenDriver> driver);

// Any float, Vec2, Vec3, Vec4 (colours) or Quat reached through a getter and a setter: colour and
// alpha of materials, images and texts, rect sizes.  The start is read from get when the tween
// starts.  Make the owner the object that get and set reach (the image, the text, the renderer),
// so that its destruction ends the tween before they can touch it.
template <TweenValue T>
TweenHandle To(const Object* owner, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
    if (!get || !set)
        return {};
    return Custom(owner, duration, std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), to, to));
}
// The same from a given start value, with no getter.
template <TweenValue T>
TweenHandle FromTo(const Object* owner, std::type_identity_t<std::function<void(T)>> set, T from,
                   std::type_identity_t<T> to, float duration) {
    if (!set)
        return {};
    return Custom(owner, duration, std::make_unique<ValueDriver<T>>(nullptr, std::move(set), from, to));
}

// Calls fn once after seconds of game time, unless owner is destroyed first.
TweenHandle DelayedCall(const Object* owner, float seconds, std::function<void()> fn);

// Kill every tween owned by target (a game object covers its components too, so its
// transform's tweens), or every tween with an id.  Returns how many were killed.
int KillTweensOf(const Object* target, bool complete = false);
int KillById(std::string_view id, bool complete = false);
int KillAll(bool complete = false);

} // namespace Tween
} // namespace engine
