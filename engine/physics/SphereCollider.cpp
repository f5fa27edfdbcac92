/*
 * Stores the sphere's centre and radius; each change calls ShapeChanged() only after the fields
 * are written, because Shape() reads them.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/assets/FieldVisitor.h"

namespace engine {

void SphereCollider::SetCenter(const Vec3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void SphereCollider::Reflect(FieldVisitor& v) {
    Collider::Reflect(v);
    v.Field("center", center_);
    v.Field("radius", radius_);
    ShapeChanged();
}

} // namespace engine
