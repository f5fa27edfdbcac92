/*
 * Keeps a box's centre and size, working them out from the mesh when no size was given. The
 * getters and Shape go through FitIfUnsized first, and each setter ends in ShapeChanged.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/physics/Physics.h"

namespace engine {

const Vec3& BoxCollider::center() const {
    FitIfUnsized();
    return center_;
}

void BoxCollider::SetCenter(const Vec3& center) {
    // On an object, fitting first stops a later fit from replacing the new centre.
    FitIfUnsized();
    center_ = center;
    ShapeChanged();
}

const Vec3& BoxCollider::size() const {
    FitIfUnsized();
    return size_;
}

void BoxCollider::SetSize(const Vec3& size) {
    size_ = size;
    sized_ = true;
    ShapeChanged();
}

void BoxCollider::Reflect(FieldVisitor& v) {
    Collider::Reflect(v);
    v.Field("center", center_);
    v.Field("size", size_);
    sized_ = size_ != Vec3(0.0f);
    ShapeChanged();
}

CollisionShape BoxCollider::Shape() const {
    FitIfUnsized();
    return BoxShape{size_, center_};
}

void BoxCollider::FitIfUnsized() const {
    if (sized_ || !gameObject())
        return;
    // Set before the lookup, so an object without a mesh also settles, at size 1, and is not
    // looked up again.
    sized_ = true;
    const MeshData* mesh = Physics::MeshOf(*gameObject());
    if (mesh && !mesh->positions.empty()) {
        size_ = mesh->bounds.Size();
        center_ = mesh->bounds.Centre();
    } else {
        size_ = Vec3(1.0f);
    }
}

} // namespace engine
