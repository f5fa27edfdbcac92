#pragma once

#include "engine/draw/DrawList.h"
#include "engine/gfx/GlApi.h"
#include "engine/gfx/PassProfiler.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine::gfx {

class TextureCache;
class QuadBatch;
class ShaderProgram;
class WorldRenderer;
class UiRenderer;
class OffscreenTarget;

struct RendererConfig {
    std::filesystem::path assetsDir; // textures by path, shaders/ and fonts/ inside it
    GlFlavour flavour = GlFlavour::DesktopCore33;
    int shadowMapSize =
        1024; // texels per side; clearing and filling it is a large share of a software-rendered frame
};

// Draws DrawLists into the current GL context's default framebuffer.  Several cameras make one
// Render call each, in ascending camera depth, with the UI in the last list.  Each camera clears only
// its own viewport, so the first camera of a frame should cover the whole window.
class Renderer {
public:
    // Null, with the reason in error, when the shaders cannot be built.
    static std::unique_ptr<Renderer> Create(const RendererConfig& config, const MeshRegistry& meshes,
                                            std::string& error);
    ~Renderer();

    // screenShowsLastFrame: the window still shows what the last call drew (nothing since read it
    // back or swapped it away); then a frame that would look the same is not drawn at all and
    // false comes back, so the caller need not show it.
    bool Render(const draw::DrawList& list, glm::ivec2 drawableSize, bool screenShowsLastFrame = false);
    // Draws the world at this fraction of the window's resolution (1: full; kept within
    // 0.25-1), for machines that cannot fill every pixel in time.  The UI is always drawn sharp.
    void SetWorldScale(float scale);
    float worldScale() const { return worldScale_; }
    // Writes the frame just rendered as a PNG; call it after Render and before the buffers are swapped.
    bool Screenshot(const std::filesystem::path& path) const;
    // Blocks until the GPU has finished the frame, for honest frame-time measurements.
    void WaitUntilDrawn() const;
    // While the camera is still, the still part of the world is drawn once and kept (on by default);
    // off draws every frame in full, as the kept picture looks.
    void SetKeepStillWorld(bool keep);
    // Per-pass figures of the last Render call; times only while profiling (see PassProfiler).
    void SetProfiling(bool on) { profiler_->SetProfiling(on); }
    const FrameRenderStats& lastFrameStats() const { return profiler_->frame(); }
    // The oldest GL error flagged since the last call, GL_NO_ERROR when there was none.
    GLenum TakeGlError() const;

private:
    Renderer() = default;

    std::unique_ptr<PassProfiler> profiler_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<QuadBatch> batch_;
    std::unique_ptr<ShaderProgram> batchShader_;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<OffscreenTarget> scaledTarget_;
    float worldScale_ = 1;
    glm::ivec2 lastSize_{0};
    std::vector<draw::UiItem> lastUi_;
    float lastWorldScale_ = 0;
};

} // namespace engine::gfx
