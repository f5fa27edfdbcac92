#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

#include <memory>

namespace engine {

// A static triangle mesh that moves, turns and scales with its object.  Given no mesh, it takes
// the object's own mesh from the render model the first time it is needed.
class MeshCollider final : public Collider {
public:
    // Null when there is no mesh; such a collider is never hit.
    const std::shared_ptr<const CollisionMesh>& sharedMesh() const;
    void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);

    const char* typeName() const override { return "MeshCollider"; }

protected:
    CollisionShape Shape() const override { return MeshShape{sharedMesh()}; }

private:
    mutable std::shared_ptr<const CollisionMesh> mesh_;
    mutable bool meshChosen_ = false;
};

} // namespace engine
