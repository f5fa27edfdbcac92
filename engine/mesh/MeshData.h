#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Centre() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
};

// Triangle lists share one convention: for each triangle (a, b, c), cross(b - a, c - a) points out of the
// surface, which in our left-handed world is clockwise as seen from outside.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    Bounds bounds;

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    void RecomputeBounds();
};

} // namespace engine
