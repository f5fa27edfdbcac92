#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <variant>

namespace engine {

class CollisionMesh;

// Where a collider sits in the world.  Scale is applied in the collider's own frame, before the
// rotation, like a transform's lossy scale.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

// Shapes are described in the collider's own (unscaled) frame.
struct BoxShape {
    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};
};

struct SphereShape {
    float radius = 0.5f;
    glm::vec3 center{0.0f};
};

// A static triangle mesh; many colliders may share one.
struct MeshShape {
    std::shared_ptr<const CollisionMesh> mesh;
};

using CollisionShape = std::variant<BoxShape, SphereShape, MeshShape>;

} // namespace engine
