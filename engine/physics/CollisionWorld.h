#pragma once

#include "engine/physics/CollisionBody.h"
#include "engine/physics/Ray.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

struct BodyHit {
    CollisionBody* body = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f}; // unit length, facing the ray's origin side
    float distance = 0.0f;  // from the ray's origin, in metres
};

// Colliders and ray queries over them.  Only collision detection: nothing here moves by itself.
// A ray that starts inside a box or sphere does not hit that shape, and a mesh is hit only from
// the side its triangles face (the side cross(b - a, c - a) points to, as in MeshData).
class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;

    // The body lives until DestroyBody or the end of the world, whichever is first.
    CollisionBody* CreateBody(const CollisionShape& shape, const Pose& pose = {});
    void DestroyBody(CollisionBody* body);
    std::size_t bodyCount() const { return bodies_.size(); }

    // The nearest hit on an enabled body whose layer is in layerMask, within maxDistance.
    std::optional<BodyHit> Raycast(const Ray& ray, float maxDistance = kUnlimitedDistance,
                                   std::uint32_t layerMask = kAllLayers);
    // Every body the ray crosses (its nearest hit on each), nearest first.
    std::vector<BodyHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimitedDistance,
                                    std::uint32_t layerMask = kAllLayers);
    // The ray against this one body alone, whatever its layer; nothing when it is disabled.
    std::optional<BodyHit> Raycast(const CollisionBody& body, const Ray& ray,
                                   float maxDistance = kUnlimitedDistance) const;

private:
    friend class CollisionBody;
    struct Native;
    void Attach(CollisionBody& body);
    void Detach(CollisionBody& body);
    void MarkStale(CollisionBody& body);
    void RefreshStaleBounds();
    std::vector<BodyHit> Query(const Ray& ray, float maxDistance, std::uint32_t layerMask, bool everyBody);
    std::optional<Bounds> BroadphaseBounds() const;

    std::unique_ptr<Native> native_;
    std::vector<std::unique_ptr<CollisionBody>> bodies_;
    std::vector<CollisionBody*> stale_;
};

} // namespace engine
