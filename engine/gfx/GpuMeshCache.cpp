/*
 * Turns registered meshes into GL vertex arrays on first request and keeps them until the cache is
 * destroyed. Get returns the stored entry or, on a miss, has Upload interleave the mesh into a
 * static buffer and record its attribute layout. One instance buffer, created in the constructor,
 * feeds the per-instance attributes of every vertex array. UploadInstances therefore replaces the
 * data for all meshes at once and has to run before the draws that read it.
 */
#include "engine/gfx/GpuMeshCache.h"

#include <vector>

namespace engine::gfx {

namespace {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// The target vertex array must already be bound. Each pointer call captures the buffer bound to
// GL_ARRAY_BUFFER at that moment, which is why the bind comes first.
void BindInstanceAttributes(GLuint instanceBuffer) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
        // A divisor of 1 steps the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    };
    // A matrix attribute takes one location per column, so column 2 of world goes to location 5,
    // 32 bytes into the matrix.
    for (GLuint column = 0; column < 4; ++column) {
        attribute(3 + column, 4, offsetof(MeshInstance, world) + column * sizeof(glm::vec4));
    }
    for (GLuint column = 0; column < 3; ++column) {
        attribute(7 + column, 3, offsetof(MeshInstance, normalColumns) + column * sizeof(glm::vec3));
    }
    attribute(10, 4, offsetof(MeshInstance, colour));
    attribute(11, 4, offsetof(MeshInstance, emissiveLit));
}

GpuMesh Upload(const MeshData& data, GLuint instanceBuffer) {
    // The position count sets the loop's length, so normals and uvs must hold at least as many
    // entries.
    std::vector<MeshVertex> vertices(data.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {data.positions[i], data.normals[i], data.uvs[i]};
    }
    GpuMesh mesh;
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    glGenVertexArrays(1, &mesh.vertexArray);
    glBindVertexArray(mesh.vertexArray);
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.indexBuffer);
    // This binding is part of the vertex array's state, so it must be made while the array is
    // bound and not undone before the array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    BindInstanceAttributes(instanceBuffer);
    glBindVertexArray(0);
    return mesh;
}

} // namespace

GpuMeshCache::GpuMeshCache(const MeshRegistry& registry) : registry_(registry) {
    glGenBuffers(1, &instanceBuffer_);
}

GpuMeshCache::~GpuMeshCache() {
    glDeleteBuffers(1, &instanceBuffer_);
    for (auto& [id, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
    }
}

const GpuMesh* GpuMeshCache::Get(MeshId id) {
    if (const auto found = meshes_.find(id); found != meshes_.end()) {
        return &found->second;
    }
    const MeshData* data = registry_.Find(id);
    // A mesh without indices also gives null. Neither case is cached, so a later call asks the
    // registry again.
    if (!data || data->indices.empty()) {
        return nullptr;
    }
    // Rehashing an unordered_map does not move its elements and nothing here erases them, so
    // returned pointers last as long as the cache.
    return &meshes_.emplace(id, Upload(*data, instanceBuffer_)).first->second;
}

void GpuMeshCache::UploadInstances(const std::vector<MeshInstance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Orphaning the old storage lets the driver keep drawing from it while we fill the new one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                 instances.data(), GL_STREAM_DRAW);
}

} // namespace engine::gfx
