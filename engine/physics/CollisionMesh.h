#pragma once

#include "engine/mesh/MeshData.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <vector>

class btTriangleIndexVertexArray;
class btBvhTriangleMeshShape;

namespace engine {

// Triangles in a bounding-volume tree, ready for ray casts.  Building the tree is the expensive
// part, so one mesh is built once and shared by every collider that uses it.
class CollisionMesh {
public:
    // Triangles whose indices fall outside the vertex list, whose corners are not finite or
    // whose area is zero are left out.  Returns null when no triangle is left.
    static std::shared_ptr<const CollisionMesh> Create(std::span<const glm::vec3> positions,
                                                       std::span<const std::uint32_t> indices);
    static std::shared_ptr<const CollisionMesh> Create(const MeshData& mesh);

    ~CollisionMesh();
    CollisionMesh(const CollisionMesh&) = delete;
    CollisionMesh& operator=(const CollisionMesh&) = delete;

    std::size_t triangleCount() const { return indices_.size() / 3; }
    const Bounds& localBounds() const { return bounds_; }
    btBvhTriangleMeshShape& shape() const { return *shape_; }

private:
    CollisionMesh(std::vector<float> vertices, std::vector<int> indices);

    std::vector<float> vertices_; // x, y, z per vertex
    std::vector<int> indices_;
    Bounds bounds_;
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

} // namespace engine
