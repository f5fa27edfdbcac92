#pragma once

#include "engine/mesh/MeshData.h"
#include "engine/physics/CollisionShape.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class CollisionWorld;

// One collider in a CollisionWorld: a shape at a pose, on a layer, with a user pointer for the
// owner.  Made and destroyed by its world.  Moving it is cheap; the broadphase catches up before
// the next query.
class CollisionBody {
public:
    static constexpr int kLayerCount = 32;

    ~CollisionBody();
    CollisionBody(const CollisionBody&) = delete;
    CollisionBody& operator=(const CollisionBody&) = delete;

    const CollisionShape& shape() const { return shape_; }
    // A box or sphere with a non-finite size or centre is refused and the old shape kept.
    void SetShape(const CollisionShape& shape);
    const Pose& pose() const { return pose_; }
    // A pose with a non-finite value is refused and the body stays where it was.
    void SetPose(const Pose& pose);

    int layer() const { return layer_; }
    // Layers outside 0-31 are clamped into that range.
    void SetLayer(int layer);
    // A disabled body is never hit, not even by a ray cast against it alone.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    void* userData() const { return userData_; }
    void SetUserData(void* userData) { userData_ = userData; }

    // The world-space box around the shape at its current pose.  A mesh body without triangles
    // has empty bounds at its position.
    Bounds bounds() const;
    // The centre of the shape in world space (where a sphere's centre or a box's middle is).
    glm::vec3 worldCenter() const;
    // A sphere's radius in the world: its own times the largest axis of the scale (0 for others).
    float sphereRadius() const;
    // False for a mesh body without triangles; such a body is never hit.
    bool hasGeometry() const { return nativeShape_ != nullptr; }
    // The scale a mesh shape actually uses: the pose's, with no axis quite flat.
    glm::vec3 meshScale() const;

private:
    friend class CollisionWorld;
    CollisionBody(CollisionWorld& world, const CollisionShape& shape, const Pose& pose);
    void RebuildShape();
    void ApplyPose();
    // Joins or leaves the broadphase so that only enabled bodies with geometry are in it.
    void SyncMembership();

    CollisionWorld& world_;
    CollisionShape shape_;
    Pose pose_;
    int layer_ = 0;
    bool enabled_ = true;
    bool attached_ = false;
    bool aabbStale_ = false;
    void* userData_ = nullptr;
    std::unique_ptr<btCollisionObject> object_;
    std::unique_ptr<btCollisionShape> nativeShape_;
};

} // namespace engine
