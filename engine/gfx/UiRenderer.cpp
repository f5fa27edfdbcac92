/*
 * Draws UI lists either over the finished screen or as a canvas inside the 3D scene; both entry
 * points set up their target and share DrawItems. Each item appends its quads to vertices_, sets
 * its clip and flushes, so the buffer is empty again before the next item. Items blend over what
 * is already there without writing depth, so list order decides what lies on top. Text takes a
 * longer path: its fitted size is remembered in fits_, while its layout is redone on each draw.
 */
#include "engine/gfx/UiRenderer.h"

#include "engine/core/Utf8.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace engine::gfx {

UiRenderer::UiRenderer(SharedResources shared, const std::filesystem::path& fontsDir)
    : shared_(shared), fonts_(fontsDir) {}

void UiRenderer::Draw(const std::vector<draw::UiItem>& items, glm::ivec2 drawableSize) {
    ScopedPass pass(shared_.profiler, Pass::Ui);
    size_ = drawableSize;
    inWorld_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size_.x, size_.y);
    glDisable(GL_DEPTH_TEST);
    // The origin is the bottom left corner with y up, the same as glScissor's, so Clip can pass
    // rectangles on without flipping them.
    DrawItems(items, glm::orthoLH_NO(0.0f, static_cast<float>(size_.x), 0.0f, static_cast<float>(size_.y),
                                     -1.0f, 1.0f));
}

// Binds no framebuffer and sets no viewport, so the caller must have done both. inWorld_ turns off
// what only makes sense in screen pixels: scissoring and full-screen tints. Depth testing is left
// on afterwards.
void UiRenderer::DrawCanvas(const draw::WorldCanvasItem& canvas, const glm::mat4& viewProjection) {
    inWorld_ = true;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawItems(canvas.items, viewProjection * canvas.world);
    inWorld_ = false;
}

void UiRenderer::DrawItems(const std::vector<draw::UiItem>& items, const glm::mat4& transform) {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage adds up properly: 0.5 over an opaque
    // pixel gives 0.5 + 0.5 = 1. With the colour factors it would give 0.25 + 0.5 = 0.75 and leave
    // the target partly transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ShaderProgram& s = shared_.batchShader;
    s.Use();
    s.Set("uViewProjection", transform);
    s.Set("uTexture", 0);
    s.Set("uAdditive", 0.0f);
    s.Set("uFogRange", glm::vec2(0.0f));
    glActiveTexture(GL_TEXTURE0);
    for (const draw::UiItem& item : items) {
        std::visit([this](const auto& concrete) { DrawItem(concrete); }, item);
    }
    // A scissor or a disabled depth mask left behind would also limit later glClear calls.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Rounds outwards so that partly covered pixels survive: x 10.3 with width 5.5 becomes 10 to 16. A
// negative size would be a GL error and is raised to 0, which hides the item. The scissor stays
// set between items, so each one that draws must call this before Flush.
void UiRenderer::Clip(bool clipped, const draw::ScreenRect& clip) {
    if (!clipped || inWorld_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip.x));
    const int y0 = static_cast<int>(std::floor(clip.y));
    const int x1 = static_cast<int>(std::ceil(clip.x + clip.width));
    const int y1 = static_cast<int>(std::ceil(clip.y + clip.height));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

void UiRenderer::Flush(GLuint texture, bool alphaOnly) {
    shared_.batchShader.Set("uAlphaOnly", alphaOnly ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, texture);
    shared_.profiler.CountDraw(static_cast<long>(vertices_.size() / 3));
    shared_.batch.Draw(vertices_);
    vertices_.clear();
}

void UiRenderer::DrawItem(const draw::UiImage& image) {
    const Texture& texture = shared_.textures.Get(image.texture);
    // Slicing needs a real picture, as an empty path yields the one-pixel white texture. The
    // visible parts serve only upright images, since AppendParts is given no angle.
    if (image.slice != glm::vec4(0.0f) && !image.texture.empty()) {
        AppendNineSlice(image, glm::vec2(texture.size), vertices_);
    } else if (!texture.visibleParts.empty() && image.rotationDegrees == 0.0f) {
        AppendParts(image.rect, texture.visibleParts, image.colour, vertices_);
    } else {
        AppendUiQuad(image.rect, {0, 0, 1, 1}, image.colour, image.rotationDegrees, image.pivot, vertices_);
    }
    Clip(image.clipped, image.clip);
    Flush(texture.id, false);
}

void UiRenderer::DrawItem(const draw::UiRawImage& image) {
    // The visible parts are not used here: they describe the whole picture, while uvRect may
    // select another area.
    AppendUiQuad(image.rect, image.uvRect, image.colour, 0.0f, {0.5f, 0.5f}, vertices_);
    Clip(image.clipped, image.clip);
    Flush(shared_.textures.Get(image.texture).id, false);
}

// Fits the text once per distinct key, then lays it out at the remembered size and draws one batch
// per atlas page.
void UiRenderer::DrawItem(const draw::UiText& text) {
    if (text.text.empty() || text.colour.w <= 0.0f) {
        return;
    }
    const std::u32string decoded = engine::DecodeUtf8Lossy(text.text);
    const TextBox box{text.rect, text.horizontal, text.vertical, text.wrap, text.lineSpacing};
    const FitKey key{text.text,       text.font,        text.style, text.sizePx,     text.minSizePx,
                     text.rect.width, text.rect.height, text.wrap,  text.lineSpacing};
    auto found = fits_.find(key);
    if (found == fits_.end()) {
        // The whole map is dropped when full, so texts that change often cannot grow it without
        // bound; the texts still shown are each fitted once more.
        if (fits_.size() >= kMaxFits) {
            fits_.clear();
        }
        // Without a minimum of its own, a 30 pixel text may shrink to 18 with whole words, and a
        // 10 pixel text not at all. The default follows from sizePx, which is in the key, so the
        // key still settles the result.
        const FittedText fitted = FitText(
            decoded, [&](float size) { return fonts_.Get(text.font, text.style, size); }, box, text.sizePx,
            text.minSizePx > 0.0f ? text.minSizePx : DefaultMinimumTextSize(text.sizePx));
        found = fits_.emplace(key, Fit{fitted.sizePx, fitted.box}).first;
    }
    FontFace* face = fonts_.Get(text.font, text.style, found->second.sizePx);
    if (!face) {
        return;
    }
    // The fit depends on the box's size only: a text whose box moves (a scrolled list, a panel
    // sliding in) keeps its fit but is laid out where its box is now.
    TextBox laidOut = box;
    laidOut.wrap = found->second.box.wrap;
    laidOut.splitWords = found->second.box.splitWords;
    const TextBlock block = LayoutText(decoded, *face, laidOut);
    Clip(text.clipped, text.clip);
    // Glyphs can spread over several atlas pages; one draw per page.
    std::map<GLuint, BatchVertices> byPage;
    for (const PlacedGlyph& placed : block.glyphs) {
        const Glyph& glyph = face->GlyphFor(placed.codepoint);
        if (glyph.texture == 0) {
            continue;
        }
        AppendUiQuad(
            {placed.pen.x + glyph.offset.x, placed.pen.y + glyph.offset.y, glyph.size.x, glyph.size.y},
            glyph.uvRect, text.colour, 0.0f, {0, 0}, byPage[glyph.texture]);
    }
    for (auto& [page, vertices] : byPage) {
        // Flush draws only from vertices_, so each page's quads are moved there first.
        vertices_ = std::move(vertices);
        Flush(page, true);
    }
}

void UiRenderer::DrawItem(const draw::ScreenTint& tint) {
    if (tint.colour.w <= 0.0f || inWorld_) {
        return;
    }
    AppendUiQuad({0, 0, static_cast<float>(size_.x), static_cast<float>(size_.y)}, {0, 0, 1, 1}, tint.colour,
                 0.0f, {0, 0}, vertices_);
    // Lifts the clip left by the previous item, which would otherwise cut the tint.
    Clip(false, {});
    Flush(shared_.textures.White().id, false);
}

} // namespace engine::gfx
