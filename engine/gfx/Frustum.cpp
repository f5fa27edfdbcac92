/*
 * Tests whether a mesh's bounds can reach the view, using planes read straight from the matrix.
 */
#include "engine/gfx/Frustum.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine::gfx {

Frustum::Frustum(const glm::mat4& m) {
    // glm stores columns, so a row is gathered across them. Clip space keeps -w <= x <= w, hence
    // the planes w + x >= 0 and w - x >= 0, and likewise for y and z.
    const auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 w = row(3);
    planes_ = {w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), w - row(2)};
}

bool Frustum::MayShow(const Bounds& bounds, const glm::mat4& world) const {
    // A sphere around the box, carried by the transform (a non-uniform scale takes its largest axis).
    const glm::vec3 centre = glm::vec3(world * glm::vec4(bounds.Centre(), 1.0f));
    const float scale = std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                                  glm::length(glm::vec3(world[2]))});
    const float radius = 0.5f * glm::length(bounds.Size()) * scale;
    for (const glm::vec4& plane : planes_) {
        // The planes are not normalised, so the radius is scaled by the normal's length to match
        // the dot product.
        const float reach = radius * glm::length(glm::vec3(plane));
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -reach)
            return false;
    }
    return true;
}

} // namespace engine::gfx
