/*
 * Collects vertices and indices into one mesh, orienting triangles as they arrive, and hands it
 * over with its bounds set. Vertices must come first, since triangles name them by the indices
 * AddVertex returns.
 */
#include "engine/mesh/MeshBuilder.h"

namespace engine {

namespace {
constexpr float kDegenerateArea = 1e-12f;
}

std::uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal,
                                     const glm::vec2& uv) {
    mesh_.positions.push_back(position);
    // Generators may pass normals of any length except zero.
    mesh_.normals.push_back(glm::normalize(normal));
    mesh_.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& p = mesh_.positions;
    const glm::vec3 faceNormal = glm::cross(p[b] - p[a], p[c] - p[a]);
    // The squared cross product is four times the squared area, so this drops triangles under
    // about 5e-7 in area.
    if (glm::dot(faceNormal, faceNormal) < kDegenerateArea) {
        return;
    }
    const glm::vec3 vertexNormals = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
    if (glm::dot(faceNormal, vertexNormals) < 0.0f) {
        std::swap(b, c);
    }
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    // Each half is oriented or dropped on its own, so a quad with two adjacent corners coinciding
    // still leaves one triangle.
    AddTriangle(a, c, d);
}

void MeshBuilder::AddFlatQuad(const glm::vec3 (&corners)[4], const glm::vec3& normal) {
    static constexpr glm::vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::uint32_t ids[4];
    for (int i = 0; i < 4; ++i) {
        ids[i] = AddVertex(corners[i], normal, kUvs[i]);
    }
    AddQuad(ids[0], ids[1], ids[2], ids[3]);
}

MeshData MeshBuilder::Build() && {
    mesh_.RecomputeBounds();
    return std::move(mesh_);
}

} // namespace engine
