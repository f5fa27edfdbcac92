#pragma once

#include "engine/gfx/FrameContext.h"
#include "engine/gfx/GpuMeshCache.h"
#include "engine/gfx/OffscreenTarget.h"
#include "engine/gfx/PassProfiler.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/ScreenBounds.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/gfx/ShadowMap.h"
#include "engine/gfx/StillWorld.h"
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
// every blended thing (meshes, sprites, lines, particles, world canvases) by sort order and from the
// farthest to the nearest.
//
// While the camera and the light stay put, the meshes that stand still are drawn once into a kept
// picture with a shadow map of their own; each frame copies that picture and draws again only the
// screen rectangle that what moves (and its shadow) can reach, with everything in it, so the
// result is the same as drawing the whole frame.
class WorldRenderer {
public:
    WorldRenderer(SharedResources shared, std::unique_ptr<ShaderProgram> meshShader,
                  std::unique_ptr<ShaderProgram> shadowShader, const MeshRegistry& registry,
                  int shadowMapSize);

    // False, drawing nothing, when unchangedAllowed and the world looks as it did last frame.
    bool Draw(const FrameContext& frame, bool unchangedAllowed = false);
    // Who draws the world canvases' UI items (the screen's UI renderer).
    void SetCanvasRenderer(UiRenderer* canvases) { canvases_ = canvases; }
    // Off: every frame is drawn in full, with the kept picture's soft shadows (for comparisons).
    void SetKeepStillWorld(bool keep);

private:
    struct BlendedItem {
        int sortOrder;
        float depth;
        enum class Kind { Mesh, Sprite, Line, Particles, Canvas } kind;
        std::size_t index;
    };

    // Everything, straight into the frame's framebuffer.
    void DrawFull(const FrameContext& frame);
    // The still items into the kept picture, with their own shadow map.
    void DrawKeptPicture(const FrameContext& frame, const StillWorld::Frame& still);
    // The kept picture onto the frame, then what moves and everything around it, within the rectangle.
    void DrawOverKept(const FrameContext& frame, const StillWorld::Frame& still, const PixelRect& rect,
                      bool copyKept);
    PixelRect MovingRect(const FrameContext& frame, const StillWorld::Frame& still) const;
    // Clears the viewport (or only the rect) of framebuffer and draws the selected items.
    void DrawSelected(const FrameContext& frame, GLuint framebuffer, const PixelRect* rect);
    bool ShadowsOn(const draw::DirectionalLight& sun) const;
    // The selected shadow casters into map, seen through lightViewProjection.
    void DrawShadowMap(const FrameContext& frame, const ShadowMap& map, const glm::mat4& lightViewProjection,
                       bool clear);
    // False when the item lies wholly outside the volume (the camera's view, the sun's shadow box).
    bool MayShow(const Frustum& volume, const draw::MeshItem& item) const;
    Bounds WorldBoundsOf(const draw::MeshItem& item) const;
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
    ShadowMap shadowMap_;      // every caster of the frame
    ShadowMap stillShadowMap_; // the still casters of the kept picture
    const ShadowMap* shadowSource_ = &shadowMap_;
    glm::mat4 lightViewProjection_{1.0f};
    bool shadowsThisFrame_ = false;
    bool keepStill_ = true;
    bool softShadows_ = false;      // the kept picture and what is drawn over it
    bool lastWasKeptAlone_ = false; // the last frame showed the kept picture and nothing over it
    StillWorld still_;
    OffscreenTarget kept_;
    float keptFloor_ = 0.0f; // the lowest point of the kept picture's meshes, where shadows end
    // What the passes being drawn include: per mesh of the list, and the decorations.
    std::vector<char> selected_;
    bool decorationsSelected_ = true;
    float shadowStrength_ = 0.0f;
    BatchVertices vertices_;
    std::vector<MeshInstance> instances_;
};

} // namespace engine::gfx
