#pragma once

#include "engine/gfx/GlApi.h"
#include "engine/mesh/MeshRegistry.h"

#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

namespace engine::gfx {

// Per-instance attributes of a mesh draw; one draw call covers every instance of a mesh that shares
// texture and shadow settings.
struct MeshInstance {
    glm::mat4 world;
    glm::vec3 normalColumns[3]; // inverse transpose of world's upper 3x3
    glm::vec4 colour;
    glm::vec4 emissiveLit; // emissive rgb; a = 1 when lit
};

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

// Uploads each registered mesh the first time it is drawn (registered meshes never change) and
// streams the instance data every vertex array reads its per-instance attributes from.
class GpuMeshCache {
public:
    explicit GpuMeshCache(const MeshRegistry& registry);
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // Null for an id the registry does not know.
    const GpuMesh* Get(MeshId id);
    void UploadInstances(const std::vector<MeshInstance>& instances);

private:
    GLuint instanceBuffer_ = 0;
    const MeshRegistry& registry_;
    std::unordered_map<MeshId, GpuMesh> meshes_;
};

} // namespace engine::gfx
