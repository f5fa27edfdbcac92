/*
 * Computes a mesh's axis-aligned box from its positions.
 */
#include "engine/mesh/MeshData.h"

namespace engine {

void MeshData::RecomputeBounds() {
    if (positions.empty()) {
        bounds = Bounds{};
        return;
    }
    // Starting from a vertex keeps the origin out of the box when the mesh lies away from it.
    bounds.min = bounds.max = positions.front();
    for (const glm::vec3& p : positions) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
}

} // namespace engine
