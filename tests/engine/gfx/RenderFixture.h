/*
 * Sets up an offscreen window and renderer for each GL render test and offers helpers to build
 * mesh items, take pictures and find the pixel where a world point lands. The bool test parameter
 * chooses the context: false for desktop GL, true for GLES. Tests fill a draw list, capture it to
 * a PNG and read colours from the returned picture.
 */
#pragma once

// What the GL render tests share: the offscreen window and renderer (tests/support/Offscreen.h) on
// a desktop GL 3.3 or a GLES 3.0 context, and a camera's pixel for a world point.
#include "engine/core/Log.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/mesh/Primitives.h"
#include "tests/support/Offscreen.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <stb_image_write.h>

namespace engine::gfx::testing_support {

inline const std::filesystem::path kAssets = TM_BINARY_DIR "/assets";
inline const std::filesystem::path kOutput = TM_BINARY_DIR "/test-output/gfx";
inline constexpr glm::ivec2 kSize{640, 360};

using offscreen::LoadPng;
using offscreen::Picture;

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
        target_ = offscreen::Target::Open(kSize, meshes_, &error, GetParam());
        // Where no context can be made the test is skipped; a target that opens but is not ready
        // fails it.
        if (!target_)
            GTEST_SKIP() << "no GL context can be created here: " << error;
        ASSERT_TRUE(target_->ready()) << target_->error();
    }

    Renderer& renderer() { return target_->renderer(); }
    Window& window() { return target_->window(); }

    // The suffix keeps the two contexts' files apart. The checks are non-fatal ones because
    // googletest's fatal assertions need a function that returns void.
    Picture Capture(const draw::DrawList& list, const std::string& name) {
        Picture picture = target_->Shoot(list, kOutput / (name + (GetParam() ? "-gles.png" : "-gl.png")));
        EXPECT_EQ(renderer().TakeGlError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_EQ(picture.width, kSize.x);
        EXPECT_EQ(picture.height, kSize.y);
        return picture;
    }

    // Declared before target_ and so destroyed after it, since the target is opened with this
    // registry.
    MeshRegistry meshes_;
    std::unique_ptr<offscreen::Target> target_;
};

struct Scene {
    draw::DrawList list;
    glm::mat4 viewProjection;

    // Divides by w, then maps -1..1 to pixels counted from the bottom left: (0, 0) lands on (320,
    // 180). The point must lie in front of the camera, and viewProjection must have been set.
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
