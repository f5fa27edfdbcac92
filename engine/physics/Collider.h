#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <optional>

namespace engine {

class PhysicsWorld;

// A collision shape that follows its object's world transform.  It takes part in ray casts while
// it is enabled and its object is active in the hierarchy.  The body in the collision world is
// made on first need and follows the transform lazily, just before a query reads it.
class Collider : public Behaviour {
public:
    ~Collider() override;

    // The world-space box around the collider at its object's current pose.
    Bounds bounds();
    // This collider alone against the ray; nothing while the collider is off.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimitedDistance);

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    // The shape in the object's own frame, from the subclass's fields.
    virtual CollisionShape Shape() const = 0;
    // Subclasses call this when a field the shape depends on changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    // The body, made when first needed; null while the collider is not on an object.
    CollisionBody* Body();
    // Brings the body up to the transform's pose and the object's layer.
    void SyncPose();

    PhysicsWorld* world_ = nullptr;
    CollisionBody* body_ = nullptr;
    std::uint64_t syncedVersion_ = 0;
    bool poseSynced_ = false;
};

} // namespace engine
