#pragma once
// Real rendering for tests: an offscreen window with its renderer (SDL's offscreen driver, EGL),
// a frame drawn, saved as PNG (to look at) and read back for checks.  Link engine_gfx and tm_stb.

#include "engine/draw/DrawList.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/mesh/MeshRegistry.h"

#include <cstddef>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <stb_image.h>
#include <string>
#include <vector>

namespace offscreen {

// A picture read back, in RGBA bytes, rows from the top as the file holds them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    bool empty() const { return rgba.empty(); }
    // The colour (0 to 1) at a pixel given as a screen point: x from the left, y from the bottom,
    // as the engine's screen positions count.
    glm::vec3 At(glm::ivec2 screen) const {
        const int x = glm::clamp(screen.x, 0, width - 1);
        const int y = glm::clamp(height - 1 - screen.y, 0, height - 1);
        const auto i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
    }
};

// The picture in a PNG file; empty when it cannot be read.
inline Picture LoadPng(const std::filesystem::path& path) {
    Picture picture;
    int channels = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &picture.width, &picture.height, &channels, 4);
    if (data) {
        picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
        stbi_image_free(data);
    }
    return picture;
}

// An offscreen window and the renderer drawing into it.
//     auto target = offscreen::Target::Open(size, meshes, &why);
//     if (!target)
//         GTEST_SKIP() << "no GL context can be created here: " << why;
//     ASSERT_TRUE(target->ready()) << target->error();
class Target {
public:
    // Null, with the reason in *why, where no GL context can be made (the caller skips then).
    static std::unique_ptr<Target> Open(glm::ivec2 size, const engine::MeshRegistry& meshes, std::string* why,
                                        bool preferGles = false) {
        auto target = std::unique_ptr<Target>(new Target);
        target->window_ = engine::gfx::Window::Open(
            {.title = "test", .size = size, .offscreen = true, .frameRateCap = 0, .preferGles = preferGles},
            *why);
        if (!target->window_)
            return nullptr;
        target->renderer_ = engine::gfx::Renderer::Create(
            {TM_BINARY_DIR "/assets", target->window_->flavour()}, meshes, target->error_);
        return target;
    }

    // The renderer was made (a context without one is a fault, not a reason to skip).
    bool ready() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    engine::gfx::Renderer& renderer() { return *renderer_; }
    engine::gfx::Window& window() { return *window_; }

    // Draws the list, saves the frame at path and reads it back (empty when saving failed).
    Picture Shoot(const engine::draw::DrawList& list, const std::filesystem::path& path) {
        renderer_->Render(list, window_->drawableSize());
        std::filesystem::create_directories(path.parent_path());
        if (!renderer_->Screenshot(path))
            return {};
        return LoadPng(path);
    }

private:
    Target() = default;
    std::unique_ptr<engine::gfx::Window> window_;
    std::unique_ptr<engine::gfx::Renderer> renderer_;
    std::string error_;
};

} // namespace offscreen
