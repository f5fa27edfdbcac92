#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenState.h"

namespace engine {

class Transform;

// Which axes a "rotate by" turns about.
enum class RotateSpace {
    Self,  // the object's own axes
    World, // the world axes
};

// Turns a transform by an amount from its start rotation: Euler degrees (any size, so 720 is two
// full turns) or degrees about an axis.  Incremental loops keep turning.
class RotateByDriver final : public TweenDriver {
public:
    static RotateByDriver Euler(Transform* target, const Vec3& degrees, RotateSpace space);
    static RotateByDriver AboutAxis(Transform* target, const Vec3& axis, float degrees, RotateSpace space);

    void Begin(bool relative) override;
    void Apply(const TweenProgress& progress) override;

private:
    RotateByDriver(Transform* target, RotateSpace space) : target_(target), space_(space) {}
    Quat TurnAt(double amount) const;

    Transform* target_;
    RotateSpace space_;
    bool aboutAxis_ = false;
    Vec3 euler_{0, 0, 0};
    Vec3 axis_{0, 1, 0};
    float degrees_ = 0;
    Quat start_{1, 0, 0, 0};
};

} // namespace engine
