#pragma once

#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/WorldRenderer.h"

#include <map>
#include <string>
#include <tuple>

namespace engine::gfx {

// Screen-space items in list order over the finished 3D frame: images, raw images, text and
// full-screen tints, each clipped to its mask rect.
class UiRenderer {
public:
    UiRenderer(SharedResources shared, const std::filesystem::path& fontsDir);

    void Draw(const std::vector<draw::UiItem>& items, glm::ivec2 drawableSize);
    // A world canvas into the framebuffer bound now, depth-tested against what is there.
    void DrawCanvas(const draw::WorldCanvasItem& canvas, const glm::mat4& viewProjection);

private:
    void DrawItems(const std::vector<draw::UiItem>& items, const glm::mat4& transform);
    void DrawItem(const draw::UiImage& image);
    void DrawItem(const draw::UiRawImage& image);
    void DrawItem(const draw::UiText& text);
    void DrawItem(const draw::ScreenTint& tint);
    void Clip(bool clipped, const draw::ScreenRect& clip);
    void Flush(GLuint texture, bool alphaOnly);

    // What fitting each text came to, so that a still frame does not fit it again.
    using FitKey =
        std::tuple<std::string, std::string, draw::TextStyle, float, float, float, float, bool, float>;
    struct Fit {
        float sizePx;
        TextBox box;
    };
    static constexpr std::size_t kMaxFits = 512;

    SharedResources shared_;
    FontLibrary fonts_;
    std::map<FitKey, Fit> fits_;
    glm::ivec2 size_{0};
    bool inWorld_ = false;
    BatchVertices vertices_;
};

} // namespace engine::gfx
