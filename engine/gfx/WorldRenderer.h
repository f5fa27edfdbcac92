#pragma once

#include "engine/gfx/FrameContext.h"
#include "engine/gfx/GpuMeshCache.h"
#include "engine/gfx/PassProfiler.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/gfx/ShadowMap.h"
#include "engine/gfx/TextureCache.h"

namespace engine::gfx {

class Frustum;
class UiRenderer;

struct SharedResources {
    TextureCache& textures;
    QuadBatch& batch;
    ShaderProgram& batchShader;
    PassProfiler& profiler;
};

// The 3D part of a frame: the sun's shadow map, opaque meshes instanced by mesh and texture, then
// every blended thing (meshes, sprites, lines, particles) from the farthest to the nearest.
class WorldRenderer {
public:
    WorldRenderer(SharedResources shared, std::unique_ptr<ShaderProgram> meshShader,
                  std::unique_ptr<ShaderProgram> shadowShader, const MeshRegistry& registry,
                  int shadowMapSize);

    void Draw(const FrameContext& frame);
    // Who draws the world canvases' UI items (the screen's UI renderer).
    void SetCanvasRenderer(UiRenderer* canvases) { canvases_ = canvases; }

private:
    struct BlendedItem {
        int sortOrder;
        float depth;
        enum class Kind { Mesh, Sprite, Line, Particles, Canvas } kind;
        std::size_t index;
    };

    void DrawShadowMap(const FrameContext& frame);
    // False when the item lies wholly outside the volume (the camera's view, the sun's shadow box).
    bool MayShow(const Frustum& volume, const draw::MeshItem& item) const;
    void PrepareMeshShader(const FrameContext& frame);
    void DrawOpaqueMeshes(const FrameContext& frame);
    // Draws instances_ as instances of the mesh, with the group's texture and shadow settings.
    void DrawInstances(MeshId mesh, const draw::Material& group, bool mirrored);
    void DrawBlended(const FrameContext& frame, const BlendedItem& item);
    void DrawBatch(const FrameContext& frame, const std::string& texture, const Texture* fallback,
                   draw::Blend blend);
    std::vector<BlendedItem> CollectBlended(const FrameContext& frame) const;

    SharedResources shared_;
    UiRenderer* canvases_ = nullptr;
    std::unique_ptr<ShaderProgram> meshShader_;
    std::unique_ptr<ShaderProgram> shadowShader_;
    GpuMeshCache meshes_;
    const MeshRegistry& registry_;
    ShadowMap shadowMap_;
    glm::mat4 lightViewProjection_{1.0f};
    bool shadowsThisFrame_ = false;
    float shadowStrength_ = 0.0f;
    BatchVertices vertices_;
    std::vector<MeshInstance> instances_;
};

} // namespace engine::gfx
