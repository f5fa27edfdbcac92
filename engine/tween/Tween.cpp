/*
 * Builds tweens that move, turn and scale a transform, and hands them to the manager that runs
 * them. The property functions pair a target with either a getter and setter or a purpose-built
 * driver, and their work ends in Custom, which wraps the driver in a shared state, registers it
 * and returns a weak handle. Nothing is animated inside these calls: the getters run when the
 * tween starts and the setters as it advances. Because the target is also the owner, its
 * destruction retires the tween before the captured raw pointers are used again.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Transform.h"
#include "engine/tween/PunchDriver.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace engine::Tween {

namespace {

using Getter = Vec3 (*)(const Transform&);
using Setter = void (*)(Transform&, const Vec3&);

Vec3 WorldPosition(const Transform& t) {
    return t.position();
}
Vec3 LocalPosition(const Transform& t) {
    return t.localPosition();
}
void SetWorldPosition(Transform& t, const Vec3& p) {
    t.SetPosition(p);
}
void SetLocalPosition(Transform& t, const Vec3& p) {
    t.SetLocalPosition(p);
}

// The plain function pointers are bound to the target here, so world and local variants differ
// only in the pair passed in. The getter is kept as a function rather than called now, so a
// delayed tween starts from wherever the transform is once the delay is over.
TweenHandle VectorTween(Transform* target, Getter get, Setter set, const Vec3& to, float duration) {
    if (!target)
        return {};
    return To<Vec3>(
        target, [target, get] { return get(*target); }, [target, set](Vec3 v) { set(*target, v); }, to,
        duration);
}

// One axis of a position; the other two are left as they are at each step.
TweenHandle AxisTween(Transform* target, Getter get, Setter set, int axis, float to, float duration) {
    if (!target)
        return {};
    return To<float>(
        target, [target, get, axis] { return get(*target)[axis]; },
        [target, get, set, axis](float v) {
            // The whole position is read again at each step, not remembered from the start, so
            // MoveX and MoveY can run together on one target: each writes its own axis and keeps
            // what the other has just written.
            Vec3 p = get(*target);
            p[axis] = v;
            set(*target, p);
        },
        to, duration);
}

TweenHandle RotateByTween(Transform* target, RotateByDriver driver, float duration) {
    if (!target)
        return {};
    // The driver arrives by value and is copied to the heap, since the tween state needs sole
    // ownership of a polymorphic driver.
    return Custom(target, duration, std::make_unique<RotateByDriver>(driver));
}

} // namespace

TweenHandle Move(Transform* target, const Vec3& to, float duration) {
    return VectorTween(target, WorldPosition, SetWorldPosition, to, duration);
}
TweenHandle MoveLocal(Transform* target, const Vec3& to, float duration) {
    return VectorTween(target, LocalPosition, SetLocalPosition, to, duration);
}
TweenHandle MoveX(Transform* target, float to, float duration) {
    return AxisTween(target, WorldPosition, SetWorldPosition, 0, to, duration);
}
TweenHandle MoveY(Transform* target, float to, float duration) {
    return AxisTween(target, WorldPosition, SetWorldPosition, 1, to, duration);
}
TweenHandle MoveZ(Transform* target, float to, float duration) {
    return AxisTween(target, WorldPosition, SetWorldPosition, 2, to, duration);
}
TweenHandle MoveLocalX(Transform* target, float to, float duration) {
    return AxisTween(target, LocalPosition, SetLocalPosition, 0, to, duration);
}
TweenHandle MoveLocalY(Transform* target, float to, float duration) {
    return AxisTween(target, LocalPosition, SetLocalPosition, 1, to, duration);
}
TweenHandle MoveLocalZ(Transform* target, float to, float duration) {
    return AxisTween(target, LocalPosition, SetLocalPosition, 2, to, duration);
}

TweenHandle Rotate(Transform* target, const Quat& to, float duration) {
    if (!target)
        return {};
    // The end is normalized first because a quaternion stands for a pure rotation only at unit
    // length; callers may pass one that has drifted.
    return To<Quat>(
        target, [target] { return target->rotation(); }, [target](Quat q) { target->SetRotation(q); },
        glm::normalize(to), duration);
}

TweenHandle RotateLocal(Transform* target, const Quat& to, float duration) {
    if (!target)
        return {};
    return To<Quat>(
        target, [target] { return target->localRotation(); },
        [target](Quat q) { target->SetLocalRotation(q); }, glm::normalize(to), duration);
}

// Going through a quaternion drops whole turns: 370 degrees ends at the same orientation as 10,
// and the tween doesn't make the extra turn.
TweenHandle RotateEuler(Transform* target, const Vec3& degrees, float duration) {
    return Rotate(target, QuatFromEuler(degrees), duration);
}

TweenHandle RotateLocalEuler(Transform* target, const Vec3& degrees, float duration) {
    return RotateLocal(target, QuatFromEuler(degrees), duration);
}

TweenHandle RotateBy(Transform* target, const Vec3& degrees, float duration, RotateSpace space) {
    return RotateByTween(target, RotateByDriver::Euler(target, degrees, space), duration);
}

TweenHandle RotateAround(Transform* target, const Vec3& axis, float degrees, float duration,
                         RotateSpace space) {
    return RotateByTween(target, RotateByDriver::AboutAxis(target, axis, degrees, space), duration);
}

TweenHandle Spin(Transform* target, const Vec3& axis, float secondsPerTurn, RotateSpace space) {
    // Incremental loops add up instead of snapping back: after two and a quarter turns the
    // progress total is 2.25, not 0.25. The even speed rests on the default linear ease, so
    // setting another on the handle makes each turn speed up or slow down. With -1 loops it runs
    // until killed or its target is destroyed.
    return RotateAround(target, axis, 360, secondsPerTurn, space).SetLoops(-1, LoopType::Incremental);
}

TweenHandle Scale(Transform* target, const Vec3& to, float duration) {
    if (!target)
        return {};
    return To<Vec3>(
        target, [target] { return target->localScale(); }, [target](Vec3 s) { target->SetLocalScale(s); }, to,
        duration);
}

TweenHandle Scale(Transform* target, float uniform, float duration) {
    return Scale(target, Vec3(uniform), duration);
}

TweenHandle PunchScale(Transform* target, const Vec3& punch, float duration, int vibrato, float elasticity) {
    if (!target)
        return {};
    // Half swings over the whole punch: 0.5 s at vibrato 10 gives 5. A vibrato of zero or less
    // counts as 1.
    const double wanted = std::round(static_cast<double>(duration) * std::max(vibrato, 1));
    // The clamp comes before the cast because converting an out-of-range double to int is
    // undefined. A very short punch, say 0.01 s at 10, rounds to 0 and is raised to 1 swing; a NaN
    // or infinite duration also gives 1.
    const int swings = static_cast<int>(std::isfinite(wanted) ? std::clamp(wanted, 1.0, 1e6) : 1.0);
    return Custom(target, duration,
                  std::make_unique<PunchDriver>([target] { return target->localScale(); },
                                                [target](Vec3 s) { target->SetLocalScale(s); }, punch, swings,
                                                elasticity));
}

TweenHandle Path(Transform* target, std::vector<Vec3> points, float duration, const PathOptions& options) {
    if (!target)
        return {};
    return Custom(target, duration, std::make_unique<PathDriver>(target, std::move(points), options));
}

TweenHandle Custom(const Object* owner, float duration, std::unique_ptr<TweenDriver> driver) {
    auto state = std::make_shared<TweenState>(owner, std::move(driver));
    // A negative, NaN or infinite duration becomes 0, so the loop arithmetic in TweenState only
    // meets finite, non-negative lengths.
    state->duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    // The manager takes a shared reference before the local one goes away. The handle is weak, so
    // without this the tween would die on return.
    TweenManager::Get().Add(state);
    return TweenHandle(state);
}

TweenHandle DelayedCall(const Object* owner, float seconds, std::function<void()> fn) {
    // With no driver and no length, the tween's end falls at the end of its delay: for 2 seconds,
    // GoTo returns early until 2 have elapsed, then starts and completes in the same step. Killing
    // it with complete set calls fn early; a plain kill drops the call.
    return Custom(owner, 0, nullptr).SetDelay(seconds).OnComplete(std::move(fn));
}

int KillTweensOf(const Object* target, bool complete) {
    return TweenManager::Get().KillTweensOf(target, complete);
}

int KillById(std::string_view id, bool complete) {
    return TweenManager::Get().KillById(id, complete);
}

int KillAll(bool complete) {
    return TweenManager::Get().KillAll(complete);
}

} // namespace engine::Tween
