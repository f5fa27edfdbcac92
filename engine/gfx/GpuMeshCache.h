#pragma once

#include "engine/gfx/GlApi.h"
#include "engine/mesh/MeshRegistry.h"

#include <unordered_map>

namespace engine::gfx {

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

// Uploads each registered mesh the first time it is drawn; registered meshes never change.
class GpuMeshCache {
public:
    explicit GpuMeshCache(const MeshRegistry& registry) : registry_(registry) {}
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // Null for an id the registry does not know.
    const GpuMesh* Get(MeshId id);

private:
    const MeshRegistry& registry_;
    std::unordered_map<MeshId, GpuMesh> meshes_;
};

} // namespace engine::gfx
