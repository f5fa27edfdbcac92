#pragma once

// What the GL render tests share: a window and renderer on a desktop GL 3.3 or a GLES 3.0 context,
// pictures read back from PNG, and a camera's pixel for a world point.
#include "engine/core/Log.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/mesh/Primitives.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine::gfx::testing_support {

inline const std::filesystem::path kAssets = TM_BINARY_DIR "/assets";
inline const std::filesystem::path kOutput = TM_BINARY_DIR "/test-output/gfx";
inline constexpr glm::ivec2 kSize{640, 360};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // y counts from the bottom, like the rest of the engine.
    glm::vec3 At(glm::ivec2 p) const {
        const auto i = static_cast<std::size_t>(((height - 1 - p.y) * width + p.x) * 4);
        return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
    }
};

inline Picture LoadPng(const std::filesystem::path& path) {
    Picture picture;
    int channels = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &picture.width, &picture.height, &channels, 4);
    if (data) {
        picture.rgba.assign(data, data + picture.width * picture.height * 4);
        stbi_image_free(data);
    }
    return picture;
}

inline float Brightness(const glm::vec3& c) {
    return (c.x + c.y + c.z) / 3.0f;
}

inline std::string Describe(const glm::vec3& c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
}

// Runs every test on a desktop GL 3.3 core context and on a GLES 3.0 one.
class RenderTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        std::string error;
        window_ = Window::Open({.title = "render test",
                                .size = kSize,
                                .offscreen = true,
                                .frameRateCap = 0,
                                .preferGles = GetParam()},
                               error);
        if (!window_) {
            GTEST_SKIP() << "no GL context can be created here: " << error;
        }
        renderer_ = Renderer::Create({kAssets, window_->flavour()}, meshes_, error);
        ASSERT_TRUE(renderer_) << error;
    }

    Picture Capture(const draw::DrawList& list, const std::string& name) {
        renderer_->Render(list, window_->drawableSize());
        EXPECT_EQ(renderer_->TakeGlError(), static_cast<GLenum>(GL_NO_ERROR));
        const auto path = kOutput / (name + (GetParam() ? "-gles.png" : "-gl.png"));
        EXPECT_TRUE(renderer_->Screenshot(path));
        Picture picture = LoadPng(path);
        EXPECT_EQ(picture.width, kSize.x);
        EXPECT_EQ(picture.height, kSize.y);
        return picture;
    }

    MeshRegistry meshes_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
};

struct Scene {
    draw::DrawList list;
    glm::mat4 viewProjection;

    glm::ivec2 Pixel(const glm::vec3& world) const {
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return glm::ivec2((ndc * 0.5f + 0.5f) * glm::vec2(kSize));
    }
};

inline draw::MeshItem Mesh(MeshId mesh, const glm::vec3& at, const glm::vec4& colour) {
    draw::MeshItem item;
    item.mesh = mesh;
    item.world = glm::translate(glm::mat4(1.0f), at);
    item.material.colour = colour;
    return item;
}

} // namespace engine::gfx::testing_support
