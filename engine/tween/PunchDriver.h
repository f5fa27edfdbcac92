#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenState.h"

#include <functional>

namespace engine {

// A punch: the value springs towards start + punch, then swings back and forth about the start
// with a shrinking reach, and ends exactly on the start.
//   swings      half-swings over the whole punch (at least 1)
//   elasticity  0..1, how far the back swings go past the start (0: never, 1: as far as forward)
class PunchDriver final : public TweenDriver {
public:
    PunchDriver(std::function<Vec3()> get, std::function<void(Vec3)> set, const Vec3& punch, int swings,
                float elasticity);

    void Begin(bool relative) override;
    void Apply(const TweenProgress& progress) override;

    // The offset from the start at fraction f of the punch.
    static Vec3 OffsetAt(const Vec3& punch, int swings, float elasticity, float f);

private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Vec3 punch_;
    int swings_;
    float elasticity_;
    Vec3 start_{0, 0, 0};
};

} // namespace engine
