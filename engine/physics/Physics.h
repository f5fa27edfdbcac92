#pragma once

#include "engine/mesh/MeshData.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class ComponentRegistry;
class GameObject;

// Ray queries over the colliders of the current engine.  Every query first brings colliders
// whose objects moved up to date, so a ray always sees the scene as it is now.
class Physics {
public:
    // The nearest enabled collider the ray meets within maxDistance on a layer in layerMask.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimitedDistance,
                                             std::uint32_t layerMask = kAllLayers);
    // Every enabled collider the ray meets, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimitedDistance,
                                              std::uint32_t layerMask = kAllLayers);
    // The object of the nearest enabled collider under the ray, or null (for pointer routing).
    static GameObject* ObjectUnderRay(const Ray& ray, float maxDistance = kUnlimitedDistance,
                                      std::uint32_t layerMask = kAllLayers);
    static void SyncTransforms();

    // The render model tells physics which mesh an object shows (its own, in its own frame), so
    // that box colliders can fit it and mesh colliders can use it.  Null when it has none.
    using MeshSource = std::function<const MeshData*(const GameObject&)>;
    static void SetMeshSource(MeshSource source);
    static const MeshData* MeshOf(const GameObject& object);

    // Makes BoxCollider, SphereCollider and MeshCollider known to scene files.
    static void RegisterComponents(ComponentRegistry& registry);
};

} // namespace engine
