/*
 * Turns loose triangle data into the Bullet shape that rays are tested against. Create() copies
 * the positions into a flat float array, filters the index list and gives up when nothing
 * survives; the constructor then works out the bounds and builds the tree over those two arrays.
 * Bullet reads the arrays in place, so they must not change or reallocate once the constructor has
 * run.
 */
#include "engine/physics/CollisionMesh.h"

#include "engine/physics/Finite.h"

#include <btBulletCollisionCommon.h>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

namespace {

// The cross product is twice the area long, so its squared length is zero for collapsed triangles.
// Edges (1,0,0) and (0,2,0) give n = (0,0,2) and a dot of 4, for an area of 1.
bool IsUsableTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c))
        return false;
    const glm::vec3 n = glm::cross(b - a, c - a);
    return glm::dot(n, n) > 0.0f;
}

} // namespace

std::shared_ptr<const CollisionMesh> CollisionMesh::Create(std::span<const glm::vec3> positions,
                                                           std::span<const std::uint32_t> indices) {
    // Every position is copied, even those no kept triangle uses, so the original indices stay
    // valid without remapping.
    std::vector<float> vertices;
    vertices.reserve(positions.size() * 3);
    for (const glm::vec3& p : positions) {
        vertices.push_back(p.x);
        vertices.push_back(p.y);
        vertices.push_back(p.z);
    }
    std::vector<int> kept;
    kept.reserve(indices.size() - indices.size() % 3);
    // One or two indices left over at the end are ignored: with 7 indices the loop runs for i = 0
    // and 3 only.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
        if (ia >= positions.size() || ib >= positions.size() || ic >= positions.size())
            continue;
        if (!IsUsableTriangle(positions[ia], positions[ib], positions[ic]))
            continue;
        kept.insert(kept.end(), {static_cast<int>(ia), static_cast<int>(ib), static_cast<int>(ic)});
    }
    // The constructor reads indices_[0], so an empty list must stop here.
    if (kept.empty())
        return nullptr;
    return std::shared_ptr<const CollisionMesh>(new CollisionMesh(std::move(vertices), std::move(kept)));
}

std::shared_ptr<const CollisionMesh> CollisionMesh::Create(const MeshData& mesh) {
    return Create(mesh.positions, mesh.indices);
}

CollisionMesh::CollisionMesh(std::vector<float> vertices, std::vector<int> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    // Only the vertices that triangles use count towards the bounds.
    const glm::vec3 first(vertices_[3 * indices_[0]], vertices_[3 * indices_[0] + 1],
                          vertices_[3 * indices_[0] + 2]);
    bounds_ = Bounds{first, first};
    for (int index : indices_) {
        const glm::vec3 p(vertices_[3 * index], vertices_[3 * index + 1], vertices_[3 * index + 2]);
        bounds_.min = glm::min(bounds_.min, p);
        bounds_.max = glm::max(bounds_.max, p);
    }
    // Bullet takes counts and byte strides here and keeps the raw pointers. The members are
    // declared so that destruction runs shape first, then this array, then the vectors.
    triangles_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices_.size() / 3), indices_.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices_.size() / 3), vertices_.data(), static_cast<int>(3 * sizeof(float)));
    shape_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), /*useQuantizedAabbCompression=*/true);
}

// Defaulted here, where the Bullet types are complete; the header only forward-declares them.
CollisionMesh::~CollisionMesh() = default;

} // namespace engine
