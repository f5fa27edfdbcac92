/*
 * Checks that a renderer which reuses a stored picture of the still world shows the same pixels as
 * one that draws everything anew. Two renderers share the fixture's window and mesh registry: the
 * base fixture's keeps the picture, the second has keeping turned off. A test lets the scene
 * settle, changes something, then has both draw the same list and compares the results pixel by
 * pixel. Brightness and colour probes add checks that do not depend on that comparison.
 */
#include "tests/engine/gfx/RenderFixture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

using namespace testing_support;

class KeptPictureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so control still arrives
        // here, with no target for window() to use.
        if (!target_) {
            return;
        }
        std::string error;
        full_ = Renderer::Create({kAssets, window().flavour()}, meshes_, error);
        ASSERT_TRUE(full_) << error;
        full_->SetKeepStillWorld(false);
    }

    // The list drawn in full by the second renderer, read back.
    Picture CaptureFull(const draw::DrawList& list, const std::string& name) {
        full_->Render(list, window().drawableSize());
        const auto path = kOutput / (name + (GetParam() ? "-gles.png" : "-gl.png"));
        EXPECT_TRUE(full_->Screenshot(path));
        return LoadPng(path);
    }

    // The list drawn over the kept picture, then the same list drawn in full by a second renderer
    // (which leaves the first one's kept picture alone).
    void ExpectSameAsFullRedraw(const draw::DrawList& list, const std::string& name) {
        // Both renderers draw into the same window, so the first result is read back before the
        // second draw replaces it.
        const Picture kept = Capture(list, name + "-kept");
        const Picture full = CaptureFull(list, name + "-full");
        int different = 0;
        // Every pixel is compared. The limit of 0.02 is a distance between colours on a 0 to 1
        // scale, about five steps of 255 in a single channel.
        for (int y = 0; y < kSize.y; ++y)
            for (int x = 0; x < kSize.x; ++x)
                different += glm::length(kept.At({x, y}) - full.At({x, y})) > 0.02f;
        EXPECT_EQ(different, 0) << name << ": pixels unlike a full redraw";
    }
    // Works on the context of target_'s window. As a member of the derived class it is destroyed
    // before target_, which the base class holds.
    std::unique_ptr<Renderer> full_;

    // Draws the list until its still part is kept.
    void Settle(const draw::DrawList& list) {
        for (int i = 0; i < 3; ++i)
            renderer().Render(list, window().drawableSize());
    }
};

// The tests address meshes by position: 0 floor, 1 tower, 2 sphere, 3 glass. A new mesh belongs at
// the end, or those indices shift.
Scene World(MeshRegistry& meshes) {
    Scene scene;
    draw::DrawList& list = scene.list;
    list.camera.view = glm::lookAtLH(glm::vec3(0, 5, -9), glm::vec3(0, 0.5f, 0.5f), glm::vec3(0, 1, 0));
    list.camera.projection = glm::perspectiveLH_NO(glm::radians(45.0f), 640.0f / 360.0f, 0.1f, 100.0f);
    scene.viewProjection = list.camera.projection * list.camera.view;
    list.ambient = {0.35f, 0.38f, 0.45f};
    list.sun = {.enabled = true, .direction = {-0.5f, -1.0f, 0.6f}, .shadows = true, .shadowDistance = 25.0f};
    list.fog = {.enabled = true, .colour = {0.3f, 0.3f, 0.4f}, .start = 6.0f, .end = 30.0f};
    list.meshes.push_back(Mesh(meshes.Add(MakePlane(20, 20, 20)), {0, 0, 0}, {0.85f, 0.85f, 0.8f, 1}));
    list.meshes.push_back(
        Mesh(meshes.Add(MakeBox({0.6f, 3, 0.6f})), {1.5f, 1.5f, 1.5f}, {0.2f, 0.35f, 0.9f, 1}));
    list.meshes.push_back(Mesh(meshes.Add(MakeSphere(0.6f)), {-2, 0.6f, 0}, {1.0f, 0.6f, 0.2f, 1}));
    draw::MeshItem glass =
        Mesh(meshes.Add(MakeBox({1, 1, 1})), {-0.5f, 0.5f, 2.5f}, {0.3f, 0.9f, 0.8f, 0.5f});
    glass.material.blend = draw::Blend::Alpha;
    list.meshes.push_back(glass);
    return scene;
}

TEST_P(KeptPictureTest, WhatMovesOverAKeptPictureLooksAsAFullRedrawAndCastsItsShadowAnew) {
    Scene scene = World(meshes_);
    draw::DrawList& list = scene.list;
    Settle(list);
    // A floor point the tower's shadow reaches once the tower stands 1.5 m further left.
    const glm::vec3 newShadow{-0.7f, 0.0f, 2.6f};
    // Going back towards the sun from this point, 1.4 up gives x 0 and z 1.76. That is inside the
    // tower once it stands at x 0 but clear of it at x 1.5, so its shadow arrives with the move.
    const float litBefore = Brightness(Capture(list, "kept-still").At(scene.Pixel(newShadow)));
    for (int step = 1; step <= 3; ++step) {
        // world[3] is the translation column. The tower goes from x 1.5 through 1.0 and 0.5 to 0.
        list.meshes[1].world[3].x = 1.5f - 0.5f * static_cast<float>(step);
        renderer().Render(list, window().drawableSize());
    }
    ExpectSameAsFullRedraw(list, "kept-moved");
    const float shadowedAfter = Brightness(Capture(list, "kept-moved-again").At(scene.Pixel(newShadow)));
    EXPECT_LT(shadowedAfter, 0.8f * litBefore) << "the moved tower casts its shadow where it stands now";

    // The glass moves behind nothing, in front of the sphere's place; the sphere changes colour.
    list.meshes[3].world[3].x = -1.5f;
    renderer().Render(list, window().drawableSize());
    ExpectSameAsFullRedraw(list, "kept-glass");
    // No render comes between this change and the comparison, so the new colour has to show in the
    // very first frame that has it.
    list.meshes[2].material.colour = {0.1f, 0.9f, 0.1f, 1};
    ExpectSameAsFullRedraw(list, "kept-recoloured");
}

TEST_P(KeptPictureTest, AnItemTurnedOffLeavesTheKeptPictureAndADecorationDrawsOverIt) {
    Scene scene = World(meshes_);
    draw::DrawList& list = scene.list;
    Settle(list);
    const glm::vec3 sphere{-2, 0.6f, 0};
    // Removes the sphere, which moves the glass from index 3 to 2.
    list.meshes.erase(list.meshes.begin() + 2);
    const glm::vec3 gone = Capture(list, "kept-sphere-off").At(scene.Pixel(sphere));
    // The sphere's own red exceeds its blue by 0.8, the floor's by 0.05, so a small gap means the
    // sphere is gone.
    EXPECT_LT(gone.x - gone.z, 0.3f) << "no orange sphere left: " << Describe(gone);
    ExpectSameAsFullRedraw(list, "kept-sphere-off");

    // Settled again so that the beam is drawn over a kept picture without the sphere.
    Settle(list);
    draw::LineItem beam;
    beam.points = {{-3, 1, 0}, {3, 1, 0}};
    beam.startWidth = beam.endWidth = 0.3f;
    beam.startColour = beam.endColour = {1, 0.2f, 0.2f, 1};
    list.lines.push_back(beam);
    ExpectSameAsFullRedraw(list, "kept-beam");
    list.lines[0].points[1].y = 2.5f; // it swings up
    ExpectSameAsFullRedraw(list, "kept-beam-swung");
}

INSTANTIATE_TEST_SUITE_P(Contexts, KeptPictureTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? "Gles30" : "Gl33";
                         });

} // namespace
} // namespace engine::gfx
