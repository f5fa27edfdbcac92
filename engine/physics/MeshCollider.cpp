/*
 * Settles which mesh the collider uses: one set by a caller, or the object's own, fetched on first
 * need.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/Physics.h"

namespace engine {

// The flag is set before the lookup, so an object without a mesh is asked only once; with no
// object yet, the choice stays open.
const std::shared_ptr<const CollisionMesh>& MeshCollider::sharedMesh() const {
    if (!meshChosen_ && gameObject()) {
        meshChosen_ = true;
        if (const MeshData* mesh = Physics::MeshOf(*gameObject()))
            mesh_ = CollisionMesh::Create(*mesh);
    }
    return mesh_;
}

// Passing null also counts as a choice and rules out the fallback to the object's mesh.
void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    meshChosen_ = true;
    ShapeChanged();
}

} // namespace engine
