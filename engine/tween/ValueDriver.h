#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenState.h"

#include <functional>
#include <type_traits>

namespace engine {

// Linear blend that lands exactly on a at 0 and on b at 1 (a + (b - a) * t can miss b by a
// rounding error, and end values must be exact).  t beyond 1 extrapolates, for incremental loops
// and overshooting curves.
template <class T> T LerpExact(const T& a, const T& b, double t) {
    const float f = static_cast<float>(t);
    return a * (1.0f - f) + b * f;
}

// Shortest-way rotation blend, exact at both ends.
inline Quat SlerpExact(const Quat& a, const Quat& b, double t) {
    if (t == 0)
        return a;
    if (t == 1)
        return b;
    return glm::normalize(glm::slerp(a, b, static_cast<float>(t)));
}

template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
    std::is_same_v<T, Vec4> || std::is_same_v<T, Quat>;

// Tweens a value reached through a getter and a setter.  Without a getter the start is the one
// given.  Quaternions take the shortest way; relative quaternion ends rotate the start.
template <TweenValue T> class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> get, std::function<void(T)> set, T from, T to)
        : get_(std::move(get)), set_(std::move(set)), from_(from), to_(to) {}

    void Begin(bool relative) override {
        if (get_)
            from_ = get_();
        if (relative) {
            if constexpr (std::is_same_v<T, Quat>)
                to_ = from_ * to_;
            else
                to_ = from_ + to_;
        }
    }
    void Apply(const TweenProgress& progress) override {
        if constexpr (std::is_same_v<T, Quat>)
            set_(SlerpExact(from_, to_, progress.total));
        else
            set_(LerpExact(from_, to_, progress.total));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T from_;
    T to_;
};

} // namespace engine
