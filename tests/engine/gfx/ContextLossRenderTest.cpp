// A GL context lost and replaced (as a phone's resume may do): a new renderer on the new context
// draws the same picture from the same sources.
#include "tests/engine/gfx/RenderFixture.h"

namespace engine::gfx::testing_support {
namespace {

// Mixes a mesh, a texture and text, so several kinds of resource must be built again. The list
// holds mesh ids, names and plain values, nothing tied to a context, and can therefore be drawn a
// second time unchanged.
draw::DrawList LitBoxTextAndPicture(MeshRegistry& meshes) {
    draw::DrawList list;
    list.camera.clearColour = {0.2f, 0.3f, 0.4f, 1};
    list.camera.view = glm::lookAt(glm::vec3(0, 2, -6), glm::vec3(0), glm::vec3(0, 1, 0));
    list.camera.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f);
    list.meshes.push_back(Mesh(meshes.Add(MakeBox({2, 2, 2})), {0, 0, 0}, {0.9f, 0.5f, 0.2f, 1}));
    draw::UiImage picture;
    picture.texture = "Memories/BigCoral";
    picture.rect = {20, 20, 160, 120};
    list.ui.push_back(picture);
    draw::UiText text;
    text.text = "Café déjà vu";
    text.font = "NotoSans";
    text.sizePx = 28;
    text.rect = {220, 280, 400, 60};
    list.ui.push_back(text);
    return list;
}

TEST_P(RenderTest, AReplacedContextDrawsTheSamePictureAgain) {
    const draw::DrawList list = LitBoxTextAndPicture(meshes_);
    const Picture before = Capture(list, "context-before");

    std::string error;
    ASSERT_TRUE(window().RecreateContext(error)) << error;
    // Created after the context is replaced, from the same asset folder and mesh registry, so the
    // mesh ids in the list still resolve. This local renderer, not the fixture's, draws the second
    // picture.
    auto renderer = Renderer::Create({kAssets, window().flavour()}, meshes_, error);
    ASSERT_TRUE(renderer) << error;
    renderer->Render(list, window().drawableSize());
    const std::filesystem::path path =
        kOutput / (GetParam() ? "context-after-gles.png" : "context-after-gl.png");
    ASSERT_TRUE(renderer->Screenshot(path));
    const Picture after = LoadPng(path);
    ASSERT_EQ(after.rgba.size(), before.rgba.size());
    int differing = 0;
    // Adds one for each channel value that is off by more than 8. At 640 x 360 with four channels
    // there are 921600 values, so fewer than 921 may differ.
    for (std::size_t i = 0; i < before.rgba.size(); ++i)
        differing += std::abs(int(before.rgba[i]) - int(after.rgba[i])) > 8;
    EXPECT_LT(differing, static_cast<int>(before.rgba.size() / 1000)) << "the picture changed";
}

} // namespace
} // namespace engine::gfx::testing_support
