#pragma once

#include "engine/mesh/MeshData.h"

namespace engine {

// Accumulates vertices and triangles for the generators.  Triangles are oriented from their vertex
// normals, so a generator only has to get the normals right; degenerate triangles are dropped.
class MeshBuilder {
public:
    std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Quad a-b-c-d in order around its edge, split along a-c.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // Four fresh vertices sharing one face normal, for the flat-shaded look.
    void AddFlatQuad(const glm::vec3 (&corners)[4], const glm::vec3& normal);

    MeshData Build() &&;

private:
    MeshData mesh_;
};

} // namespace engine
