#pragma once

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Collider;

// The collision world of one engine and the colliders in it (an engine service: reach it with
// PhysicsWorld::current()).  Queries first bring moved colliders up to date.
class PhysicsWorld {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& current();

    // Pushes the transforms (and layers) of enabled colliders that changed into their bodies.
    void SyncTransforms();
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask);

    CollisionWorld& collisionWorld() { return world_; }
    std::size_t colliderCount() const { return colliders_.size(); }
    // The colliders taking part in ray casts (enabled and active).
    const std::vector<Collider*>& colliders() const { return colliders_; }

private:
    friend class Collider;
    CollisionBody* Add(Collider& collider, const CollisionShape& shape);
    void Remove(Collider& collider);
    static RaycastHit ToRaycastHit(const BodyHit& hit);

    CollisionWorld world_;
    std::vector<Collider*> colliders_;
};

} // namespace engine
