#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    if (world_)
        world_->Remove(*this);
}

Bounds Collider::bounds() {
    CollisionBody* body = Body();
    if (!body)
        return Bounds{};
    SyncPose();
    return body->bounds();
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    CollisionBody* body = Body();
    if (!body)
        return std::nullopt;
    SyncPose();
    const auto hit = world_->collisionWorld().Raycast(*body, ray, maxDistance);
    if (!hit)
        return std::nullopt;
    return PhysicsWorld::ToRaycastHit(*hit);
}

void Collider::OnEnable() {
    if (CollisionBody* body = Body()) {
        SyncPose();
        body->SetEnabled(true);
    }
}

void Collider::OnDisable() {
    if (body_)
        body_->SetEnabled(false);
}

void Collider::ShapeChanged() {
    if (body_)
        body_->SetShape(Shape());
}

CollisionBody* Collider::Body() {
    if (body_ || !gameObject())
        return body_;
    world_ = &PhysicsWorld::current();
    body_ = world_->Add(*this, Shape());
    return body_;
}

namespace {

// The scale along the object's own axes, read off its world matrix.  Unlike a product of local
// scales this stays right when a parent with uneven scale holds a turned child (a box turned 90
// degrees under a stretched parent is stretched along the right axis), and it keeps mirroring.
Pose WorldPose(const Transform& t) {
    const Mat4& m = t.localToWorldMatrix();
    const Quat rotation = t.rotation();
    Vec3 scale;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 unit(0.0f);
        unit[axis] = 1.0f;
        scale[axis] = glm::dot(Vec3(m[axis]), rotation * unit);
    }
    return Pose{Vec3(m[3]), rotation, scale};
}

} // namespace

void Collider::SyncPose() {
    const Transform* t = transform();
    if (!poseSynced_ || t->version() != syncedVersion_) {
        body_->SetPose(WorldPose(*t));
        syncedVersion_ = t->version();
        poseSynced_ = true;
    }
    if (body_->layer() != gameObject()->layer)
        body_->SetLayer(gameObject()->layer);
}

} // namespace engine
