/*
 * Builds the shaders and drawing parts once, then turns each draw list into a picture: the world
 * first, either directly or through a smaller offscreen target stretched over the window, and the
 * UI last at full size. Render compares size, world scale and UI with the previous call to tell
 * the world renderer whether the picture on screen may stand. When the world's Draw returns false,
 * the frame ends there, before any stretch or UI.
 */
#include "engine/gfx/Renderer.h"

#include "engine/gfx/FrameContext.h"
#include "engine/gfx/GfxLog.h"
#include "engine/gfx/OffscreenTarget.h"
#include "engine/gfx/Screenshot.h"
#include "engine/gfx/UiRenderer.h"
#include "engine/gfx/WorldRenderer.h"

#include <algorithm>

namespace engine::gfx {

std::unique_ptr<Renderer> Renderer::Create(const RendererConfig& config, const MeshRegistry& meshes,
                                           std::string& error) {
    const std::filesystem::path shaders = config.assetsDir / "shaders";
    // Each load runs only if the one before it succeeded, so a null batch stands for a failure of
    // any of the three.
    auto mesh = ShaderProgram::Load(shaders, "mesh", config.flavour, error);
    auto shadow = mesh ? ShaderProgram::Load(shaders, "shadow", config.flavour, error) : nullptr;
    auto batch = shadow ? ShaderProgram::Load(shaders, "batch", config.flavour, error) : nullptr;
    if (!batch) {
        return nullptr;
    }
    std::unique_ptr<Renderer> renderer(new Renderer());
    renderer->profiler_ = std::make_unique<PassProfiler>(config.flavour);
    renderer->textures_ = std::make_unique<TextureCache>(config.assetsDir);
    renderer->batch_ = std::make_unique<QuadBatch>();
    renderer->batchShader_ = std::move(batch);
    // These four are handed on by reference, so they are made before world_ and ui_; being
    // declared earlier in the class, they are also destroyed after them.
    const SharedResources shared{*renderer->textures_, *renderer->batch_, *renderer->batchShader_,
                                 *renderer->profiler_};
    renderer->world_ = std::make_unique<WorldRenderer>(shared, std::move(mesh), std::move(shadow), meshes,
                                                       config.shadowMapSize);
    renderer->ui_ = std::make_unique<UiRenderer>(shared, config.assetsDir / "fonts");
    renderer->world_->SetCanvasRenderer(renderer->ui_.get());
    GfxLog(std::string("renderer ready on ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return renderer;
}

// Defaulted here because deleting through unique_ptr needs the complete types that the header only
// forward-declares.
Renderer::~Renderer() = default;

bool Renderer::Render(const draw::DrawList& list, glm::ivec2 drawableSize, bool screenShowsLastFrame) {
    // Must be worked out before the two assignments below overwrite what it compares.
    // lastWorldScale_ starts at 0, which the clamped scale cannot be, so the first call never
    // matches.
    const bool mayKeep = screenShowsLastFrame && drawableSize == lastSize_ &&
                         worldScale_ == lastWorldScale_ && list.ui == lastUi_;
    lastSize_ = drawableSize;
    lastWorldScale_ = worldScale_;
    profiler_->BeginFrame();
    if (drawableSize.x <= 0 || drawableSize.y <= 0) {
        return false; // minimised
    }
    if (worldScale_ >= 1) {
        if (!world_->Draw(FrameContext::For(list, drawableSize), mayKeep)) {
            return false;
        }
    } else {
        // 1280x720 at 0.25 becomes 320x180. Fractions are cut off, so a window 3 pixels wide would
        // get 0 without the lower limit of 1.
        const glm::ivec2 scaled = glm::max(glm::ivec2(glm::vec2(drawableSize) * worldScale_), glm::ivec2(1));
        if (!scaledTarget_)
            scaledTarget_ = std::make_unique<OffscreenTarget>();
        FrameContext frame = FrameContext::For(list, scaled);
        frame.framebuffer = scaledTarget_->Prepare(scaled);
        if (!world_->Draw(frame, mayKeep)) {
            return false;
        }
        // Ends with this block, so the UI drawn below is not counted as part of the blit.
        ScopedPass pass(*profiler_, Pass::Blit);
        scaledTarget_->StretchOnto(0, drawableSize);
    }
    ui_->Draw(list.ui, drawableSize);
    lastUi_ = list.ui;
    return true;
}

void Renderer::SetWorldScale(float scale) {
    worldScale_ = std::clamp(scale, 0.25f, 1.0f);
    // Full scale draws without the target, so its storage is freed; Render makes a new one if the
    // scale drops again.
    if (worldScale_ >= 1)
        scaledTarget_.reset();
}

void Renderer::SetKeepStillWorld(bool keep) {
    world_->SetKeepStillWorld(keep);
}

void Renderer::WaitUntilDrawn() const {
    glFinish();
}

GLenum Renderer::TakeGlError() const {
    return glGetError();
}

bool Renderer::Screenshot(const std::filesystem::path& path) const {
    return WriteFramebufferPng(path, lastSize_);
}

} // namespace engine::gfx
