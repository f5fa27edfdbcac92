#pragma once

#include "engine/mesh/MeshData.h"

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace engine::gfx {

// The six planes of what a view-projection matrix (OpenGL clip space) can see, for throwing away
// meshes that cannot reach the picture before they cost the rasteriser anything.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    // False only when the mesh's bounds, placed by world, lie wholly outside one plane.
    bool MayShow(const Bounds& bounds, const glm::mat4& world) const;

private:
    std::array<glm::vec4, 6> planes_; // inside where dot(plane.xyz, p) + plane.w >= 0
};

} // namespace engine::gfx
