/*
 * Ties colliders to bodies in the collision world. Add() stores the collider as the body's user
 * data, and ToRaycastHit() reads it back to turn a body hit into a collider hit. The list holds
 * plain pointers, so a collider must be removed before it is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {

PhysicsWorld::~PhysicsWorld() {
    // Colliders that outlive the world (only possible at teardown) must not reach back into it.
    for (Collider* collider : colliders_) {
        collider->world_ = nullptr;
        collider->body_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::current() {
    return Engine::current().Service<PhysicsWorld>();
}

// Each listed collider needs its body_ set before this runs, as it is followed without a null
// check.
void PhysicsWorld::SyncTransforms() {
    // Disabled colliders catch up when they are enabled again.
    for (Collider* collider : colliders_)
        if (collider->body_->enabled())
            collider->SyncPose();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    SyncTransforms();
    const auto hit = world_.Raycast(ray, maxDistance, layerMask);
    if (!hit)
        return std::nullopt;
    return ToRaycastHit(*hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    SyncTransforms();
    std::vector<RaycastHit> out;
    for (const BodyHit& hit : world_.RaycastAll(ray, maxDistance, layerMask))
        out.push_back(ToRaycastHit(hit));
    return out;
}

// The body starts at the default pose, and the collider's own world_ and body_ are not filled in
// here.
CollisionBody* PhysicsWorld::Add(Collider& collider, const CollisionShape& shape) {
    CollisionBody* body = world_.CreateBody(shape);
    body->SetUserData(&collider);
    body->SetEnabled(collider.isActiveAndEnabled());
    colliders_.push_back(&collider);
    return body;
}

// Destroying the body frees it, so collider.body_ must not be followed afterwards.
void PhysicsWorld::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    world_.DestroyBody(collider.body_);
}

// The cast relies on the user data being the Collider pointer that Add() stored.
RaycastHit PhysicsWorld::ToRaycastHit(const BodyHit& hit) {
    return RaycastHit{static_cast<Collider*>(hit.body->userData()), hit.point, hit.normal, hit.distance};
}

} // namespace engine
