/*
 * Draws text displays and coloured lines in front of a grey wall and judges them by single pixels
 * of the captured picture. GreyWorld supplies camera and backdrop, and each test adds its
 * displays, beams or post to the draw list before capturing. The points to check are given in
 * world space and turned into pixels through the scene, so they follow the eye. The view is
 * left-handed with the eye at negative z, so a smaller z is nearer.
 */
#include "tests/engine/gfx/RenderFixture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

using namespace testing_support;

class WorldDecorationsTest : public RenderTest {};

// A plain grey world seen from a camera at `eye`, looking at the origin.
Scene GreyWorld(MeshRegistry& meshes, const glm::vec3& eye) {
    Scene scene;
    draw::DrawList& list = scene.list;
    list.camera.view = glm::lookAtLH(eye, glm::vec3(0, 1, 0), glm::vec3(0, 1, 0));
    list.camera.projection = glm::perspectiveLH_NO(glm::radians(45.0f), 640.0f / 360.0f, 0.1f, 100.0f);
    list.camera.clearColour = {0.2f, 0.2f, 0.2f, 1};
    // Computed from the view and projection set just above; a test that changes the camera
    // afterwards has to compute it again.
    scene.viewProjection = list.camera.projection * list.camera.view;
    draw::MeshItem wall = Mesh(meshes.Add(MakeBox({8, 4, 0.2f})), {0, 1, 0.6f}, {0.4f, 0.4f, 0.4f, 1});
    wall.material.lit = false;
    list.meshes.push_back(wall);
    return scene;
}

// A 200 x 100 unit display half a metre in front of the wall, a centimetre to the unit, with a
// block glyph in its middle.
draw::WorldCanvasItem Display() {
    draw::WorldCanvasItem canvas;
    // The scale applies first, then the move: 200 x 100 units become 2 x 1 m around (0, 1, 0), so
    // x runs from -1 to 1 and y from 0.5 to 1.5.
    canvas.world = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0, 1, 0)), glm::vec3(0.01f));
    draw::UiImage panel;
    panel.colour = {0.0f, 0.0f, 0.6f, 1};
    panel.rect = {-100, -50, 200, 100};
    canvas.items.push_back(panel);
    draw::UiText text;
    text.text = "\u2588"; // a full block: ink over the whole glyph cell
    text.font = "DejaVuSans";
    text.sizePx = 80;
    text.colour = {1.0f, 0.9f, 0.0f, 1};
    text.rect = {-100, -50, 200, 100};
    text.horizontal = draw::HorizontalAlign::Centre;
    text.vertical = draw::VerticalAlign::Middle;
    canvas.items.push_back(text);
    return canvas;
}

TEST_P(WorldDecorationsTest, AWorldCanvasShowsItsTextWhereItsPlaneIsFromAnyAngle) {
    const struct {
        const char* name;
        glm::vec3 eye;
    } angles[] = {{"canvas-front", {0, 1, -4}}, {"canvas-side", {-2.6f, 2.2f, -3.2f}}};
    for (const auto& angle : angles) {
        SCOPED_TRACE(angle.name);
        Scene scene = GreyWorld(meshes_, angle.eye);
        scene.list.canvases.push_back(Display());
        const Picture picture = Capture(scene.list, angle.name);
        // High red with low blue can only be the yellow glyph: the panel has no red and the wall
        // is an even grey.
        const glm::vec3 ink = picture.At(scene.Pixel({0, 1, 0}));
        EXPECT_GT(ink.x, 0.8f) << Describe(ink);
        EXPECT_LT(ink.z, 0.3f) << Describe(ink);
        // Beside the glyph, still on the display: the panel behind the text.
        const glm::vec3 panel = picture.At(scene.Pixel({0.8f, 0.7f, 0}));
        EXPECT_GT(panel.z, 0.45f) << Describe(panel);
        EXPECT_LT(panel.x, 0.1f) << Describe(panel);
        // Off the display: the wall.
        const glm::vec3 wall = picture.At(scene.Pixel({1.6f, 1.0f, 0.5f}));
        // Even from the side the sight line misses the display: from (-2.6, 2.2, -3.2) to this
        // point it crosses z = 0 at x = 1.03, just past the edge at 1.
        EXPECT_NEAR(Brightness(wall), 0.4f, 0.05f) << Describe(wall);
    }
}

TEST_P(WorldDecorationsTest, AWorldCanvasBehindAnObjectIsHiddenByIt) {
    Scene scene = GreyWorld(meshes_, {0, 1, -4});
    draw::WorldCanvasItem display = Display();
    // Multiplied from the left, the shift is in world units and not shrunk by the canvas's 0.01
    // scale. It puts the display at z = 0.4, behind the post but still in front of the wall.
    display.world = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 0.4f)) * display.world;
    scene.list.canvases.push_back(display);
    draw::MeshItem post = Mesh(meshes_.Add(MakeBox({0.3f, 3, 0.3f})), {0, 1, 0}, {0, 0.8f, 0, 1});
    post.material.lit = false;
    scene.list.meshes.push_back(post);
    const Picture picture = Capture(scene.list, "canvas-hidden");
    const glm::vec3 front = picture.At(scene.Pixel({0, 1, -0.15f}));
    EXPECT_GT(front.y, 0.7f) << Describe(front);
    EXPECT_LT(front.x, 0.1f) << Describe(front);
}

draw::LineItem Beam(const glm::vec4& colour, draw::Blend blend, float z) {
    draw::LineItem line;
    line.points = {{-2, 1, z}, {2, 1, z}};
    line.startWidth = line.endWidth = 0.4f;
    line.startColour = line.endColour = colour;
    line.blend = blend;
    return line;
}

TEST_P(WorldDecorationsTest, AnAdditiveLineBrightensWhatIsBehindItAndSortOrderPutsLinesOnTop) {
    Scene scene = GreyWorld(meshes_, {0, 1, -4});
    // Clear of the two crossing beams, which stay between x = 0.6 and 1.8, so only the additive
    // beam changes this pixel.
    const glm::ivec2 onBeam = scene.Pixel({-1.2f, 1, 0});
    // The sight line through this point meets the near beam's plane at x = 1.14 and the far one's
    // at 1.26, inside both beams.
    const glm::ivec2 onCrossing = scene.Pixel({1.2f, 1, 0});
    const glm::vec3 before = Capture(scene.list, "beam-none").At(onBeam);

    scene.list.lines.push_back(Beam({0.5f, 0.3f, 0.1f, 1.0f}, draw::Blend::Additive, 0));
    // Two blended beams crossing over one another: the nearer is drawn first because its sort
    // order is lower, so the farther one, higher, ends on top.
    draw::LineItem nearRed = Beam({1, 0, 0, 1}, draw::Blend::Alpha, -0.2f);
    nearRed.points = {{1.2f, 0, -0.2f}, {1.2f, 2, -0.2f}};
    draw::LineItem farBlue = Beam({0, 0, 1, 1}, draw::Blend::Alpha, 0.2f);
    farBlue.points = {{0.6f, 1, 0.2f}, {1.8f, 1, 0.2f}};
    farBlue.sortOrder = 1;
    scene.list.lines.push_back(nearRed);
    scene.list.lines.push_back(farBlue);
    const Picture picture = Capture(scene.list, "beam-additive");

    const glm::vec3 after = picture.At(onBeam);
    // On the 0.4 grey wall the largest sum is 0.4 + 0.5 = 0.9, below 1, so clamping cannot hide a
    // wrong amount.
    EXPECT_NEAR(after.x, before.x + 0.5f, 0.06f) << Describe(before) << " -> " << Describe(after);
    EXPECT_NEAR(after.y, before.y + 0.3f, 0.06f) << Describe(before) << " -> " << Describe(after);
    EXPECT_NEAR(after.z, before.z + 0.1f, 0.06f) << Describe(before) << " -> " << Describe(after);
    const glm::vec3 crossing = picture.At(onCrossing);
    // The blue beam is opaque, so no red may remain from the red beam or from the additive one,
    // which also passes here.
    EXPECT_GT(crossing.z, 0.9f) << Describe(crossing);
    EXPECT_LT(crossing.x, 0.1f) << Describe(crossing);
}

INSTANTIATE_TEST_SUITE_P(Contexts, WorldDecorationsTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? "Gles30" : "Gl33";
                         });

} // namespace
} // namespace engine::gfx
