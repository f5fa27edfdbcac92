/*
 * Static entry points that forward ray queries to the current engine's PhysicsWorld, which syncs
 * moved colliders before it casts. The mesh source is kept apart from that world, in one slot
 * shared by the whole process, so it stays set when the engine changes.
 */
#include "engine/physics/Physics.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// A function-local static is built on first use, so SetMeshSource() works even during the start-up
// of other statics.
Physics::MeshSource& MeshSourceSlot() {
    static Physics::MeshSource source;
    return source;
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return PhysicsWorld::current().Raycast(ray, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return PhysicsWorld::current().RaycastAll(ray, maxDistance, layerMask);
}

GameObject* Physics::ObjectUnderRay(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    const auto hit = Raycast(ray, maxDistance, layerMask);
    return hit ? hit->gameObject() : nullptr;
}

void Physics::SyncTransforms() {
    PhysicsWorld::current().SyncTransforms();
}

// Replaces the previous source; an empty function makes MeshOf() return null for every object.
void Physics::SetMeshSource(MeshSource source) {
    MeshSourceSlot() = std::move(source);
}

const MeshData* Physics::MeshOf(const GameObject& object) {
    const MeshSource& source = MeshSourceSlot();
    return source ? source(object) : nullptr;
}

void Physics::RegisterComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<MeshCollider>("MeshCollider");
}

} // namespace engine
