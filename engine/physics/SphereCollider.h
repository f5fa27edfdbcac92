#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere in the object's frame; its radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "SphereCollider"; }

protected:
    CollisionShape Shape() const override { return SphereShape{radius_, center_}; }

private:
    Vec3 center_{0.0f};
    float radius_ = 0.5f;
};

} // namespace engine
