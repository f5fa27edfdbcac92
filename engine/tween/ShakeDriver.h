#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenState.h"

#include <random>
#include <vector>

namespace engine {

class Transform;

// Shakes a transform's local position or local rotation (Euler degrees) about its rest pose.
// The shake jumps between random offsets, vibrato of them per second, each turned from the
// reverse of the last by up to `randomness` degrees; with fadeOut they shrink to nothing.  It
// ends, or stops, exactly on the rest pose.  When something else moves the transform during the
// shake, that move becomes the new rest pose.
class ShakeDriver final : public TweenDriver {
public:
    enum class Channel { Position, Rotation };

    ShakeDriver(Transform* target, Channel channel, float duration, const Vec3& strength, int vibrato,
                float randomness, bool fadeOut, std::mt19937& random);

    void Begin(bool relative) override;
    void Apply(const TweenProgress& progress) override;
    void Stopped() override;

private:
    Vec3 OffsetAt(float f) const;
    void Show(const Vec3& offset);

    Transform* target_;
    Channel channel_;
    float duration_;
    Vec3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    std::mt19937& random_;
    bool begun_ = false;
    std::vector<Vec3> offsets_; // at evenly spaced fractions, 0 first and last
    Vec3 restPosition_{0, 0, 0};
    Quat restRotation_{1, 0, 0, 0};
    Vec3 shownPosition_{0, 0, 0};
    Quat shownRotation_{1, 0, 0, 0};
    Quat shownTurn_{1, 0, 0, 0};
};

} // namespace engine
