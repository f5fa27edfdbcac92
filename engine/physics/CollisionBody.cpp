#include "engine/physics/CollisionBody.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Finite.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>
#include <optional>

namespace engine {

namespace {

bool IsFinitePose(const Pose& pose) {
    return IsFinite(pose.position) && IsFinite(pose.rotation) && IsFinite(pose.scale);
}

// A broken transform upstream must not reach the broadphase, so such poses are refused.
std::optional<Pose> Sanitized(const Pose& pose) {
    if (!IsFinitePose(pose))
        return std::nullopt;
    Pose out = pose;
    const float length = glm::length(out.rotation);
    out.rotation = length > 0.0f ? out.rotation / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return out;
}

// Box and sphere sizes come from scene data, so they are checked the same way.
bool IsFiniteShape(const CollisionShape& shape) {
    if (const auto* box = std::get_if<BoxShape>(&shape))
        return IsFinite(box->size) && IsFinite(box->center);
    if (const auto* sphere = std::get_if<SphereShape>(&shape))
        return std::isfinite(sphere->radius) && IsFinite(sphere->center);
    return true;
}

// The same kind of shape, at its default size, for a body made from a broken description.
CollisionShape DefaultOfKind(const CollisionShape& shape) {
    if (std::holds_alternative<BoxShape>(shape))
        return BoxShape{};
    return SphereShape{};
}

// A mesh's ray test divides by its scale, so a flattened axis keeps a sliver of thickness.
glm::vec3 DivisibleScale(const glm::vec3& scale) {
    constexpr float kSmallest = 1e-6f;
    glm::vec3 out;
    for (int i = 0; i < 3; ++i)
        out[i] = std::abs(scale[i]) < kSmallest ? std::copysign(kSmallest, scale[i]) : scale[i];
    return out;
}

} // namespace

CollisionBody::CollisionBody(CollisionWorld& world, const CollisionShape& shape, const Pose& pose)
    : world_(world), shape_(IsFiniteShape(shape) ? shape : DefaultOfKind(shape)),
      object_(std::make_unique<btCollisionObject>()) {
    object_->setUserPointer(this);
    if (const auto sane = Sanitized(pose))
        pose_ = *sane;
    RebuildShape();
    ApplyPose();
    SyncMembership();
}

CollisionBody::~CollisionBody() {
    if (attached_)
        world_.Detach(*this);
}

void CollisionBody::SetShape(const CollisionShape& shape) {
    if (!IsFiniteShape(shape))
        return; // keeps the shape it had
    const auto* newMesh = std::get_if<MeshShape>(&shape);
    const auto* oldMesh = std::get_if<MeshShape>(&shape_);
    const bool sameNativeShape =
        shape.index() == shape_.index() && (!newMesh || newMesh->mesh == oldMesh->mesh);
    if (sameNativeShape) {
        shape_ = shape;
        ApplyPose();
        return;
    }
    // The broadphase keeps the shape type of each proxy, so a new kind of shape re-enters it.
    if (attached_)
        world_.Detach(*this);
    shape_ = shape;
    RebuildShape();
    ApplyPose();
    SyncMembership();
}

void CollisionBody::SetPose(const Pose& pose) {
    const auto sane = Sanitized(pose);
    if (!sane)
        return; // the body stays where it was
    pose_ = *sane;
    ApplyPose();
}

void CollisionBody::SetLayer(int layer) {
    layer_ = std::clamp(layer, 0, kLayerCount - 1);
}

void CollisionBody::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncMembership();
}

Bounds CollisionBody::bounds() const {
    if (!nativeShape_)
        return Bounds{pose_.position, pose_.position};
    btVector3 min, max;
    nativeShape_->getAabb(object_->getWorldTransform(), min, max);
    return Bounds{ToGlm(min), ToGlm(max)};
}

glm::vec3 CollisionBody::worldCenter() const {
    if (std::holds_alternative<MeshShape>(shape_))
        return bounds().Centre();
    return ToGlm(object_->getWorldTransform().getOrigin());
}

void CollisionBody::RebuildShape() {
    if (std::holds_alternative<BoxShape>(shape_)) {
        auto box = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
        // Without a margin the box is exact: no rounded edges, and flat boxes stay hittable.
        box->setMargin(0.0f);
        nativeShape_ = std::move(box);
    } else if (std::holds_alternative<SphereShape>(shape_)) {
        nativeShape_ = std::make_unique<btSphereShape>(0.5f);
    } else if (const auto& mesh = std::get<MeshShape>(shape_).mesh) {
        nativeShape_ = std::make_unique<btScaledBvhTriangleMeshShape>(&mesh->shape(), btVector3(1, 1, 1));
    } else {
        nativeShape_.reset();
    }
    object_->setCollisionShape(nativeShape_.get());
}

void CollisionBody::ApplyPose() {
    glm::vec3 centerOffset(0.0f);
    if (const auto* box = std::get_if<BoxShape>(&shape_)) {
        static_cast<btBoxShape&>(*nativeShape_)
            .setImplicitShapeDimensions(ToBullet(glm::abs(box->size * pose_.scale) * 0.5f));
        centerOffset = box->center * pose_.scale;
    } else if (const auto* sphere = std::get_if<SphereShape>(&shape_)) {
        static_cast<btSphereShape&>(*nativeShape_).setUnscaledRadius(sphereRadius());
        centerOffset = sphere->center * pose_.scale;
    } else if (nativeShape_) {
        nativeShape_->setLocalScaling(ToBullet(DivisibleScale(pose_.scale)));
    }
    object_->setWorldTransform(
        btTransform(ToBullet(pose_.rotation), ToBullet(pose_.position + pose_.rotation * centerOffset)));
    if (attached_)
        world_.MarkStale(*this);
}

float CollisionBody::sphereRadius() const {
    const auto* sphere = std::get_if<SphereShape>(&shape_);
    if (!sphere)
        return 0.0f;
    const glm::vec3 scale = glm::abs(pose_.scale);
    return std::abs(sphere->radius) * std::max({scale.x, scale.y, scale.z});
}

glm::vec3 CollisionBody::meshScale() const {
    return DivisibleScale(pose_.scale);
}

void CollisionBody::SyncMembership() {
    const bool wanted = enabled_ && hasGeometry();
    if (wanted && !attached_)
        world_.Attach(*this);
    else if (!wanted && attached_)
        world_.Detach(*this);
}

} // namespace engine
