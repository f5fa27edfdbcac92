/*
 * Loads a small JSON scene into an engine's active scene and checks what CollectWorld makes of it,
 * then loads a broken scene to check the reported error.
 */
#include "engine/render/RenderCollector.h"

#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(RenderCollectorTest, SceneMeshesLightsAndCameraReachTheDrawList) {
    // Registration and the material come before the load, because the scene text refers to
    // component types and to "stone" by name.
    RegisterRenderComponents();
    ASSERT_TRUE(MaterialLibrary::Global().LoadFromText(R"({"stone": {"colour": "#808080"}})", "m.json"));
    Engine engine;
    std::string error;
    ASSERT_TRUE(SceneLoader::LoadSceneJson(SceneLoader::Parse(R"({"objects": [
        {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 2, -5]}, "components": [{"type": "Camera"}]},
        {"name": "Sun", "transform": {"euler": [50, 30, 0]}, "components": [{"type": "Light", "shadows": true}]},
        {"name": "Cube", "transform": {"position": [1, 0, 0]}, "mesh": {"shape": "roundedBox", "size": [2, 1, 1], "material": "stone"}},
        {"name": "Hidden", "active": false, "mesh": {"shape": "sphere"}}
      ]})",
                                                              "t"),
                                           "t", *engine.scenes().activeScene(), &error))
        << error;
    draw::DrawList list;
    CollectWorld(engine, list);
    ASSERT_EQ(list.meshes.size(), 1u) << "inactive objects draw nothing";
    // Each channel of #808080 is 128 out of 255, about 0.502, and arrives without a gamma
    // conversion.
    EXPECT_NEAR(list.meshes[0].material.colour.x, 128 / 255.f, 1e-6);
    // Column 3 of a glm matrix holds the translation, here the x of the cube's scene position.
    EXPECT_NEAR(list.meshes[0].world[3].x, 1, 1e-6);
    EXPECT_TRUE(list.sun.enabled);
    EXPECT_TRUE(list.sun.shadows);
    auto* cube = engine.scenes().activeScene()->Find("Cube")->GetComponent<MeshRenderer>();
    EXPECT_NEAR(cube->worldBounds().Size().x, 2, 1e-4);

    std::string bad;
    Engine other;
    EXPECT_FALSE(SceneLoader::LoadSceneJson(
        SceneLoader::Parse(R"({"objects": [{"name": "X", "mesh": {"shape": "blob"}}]})", "t"), "t",
        *other.scenes().activeScene(), &bad));
    // The loader reports a bad shape through its return value and the error string, which must
    // name the offending shape.
    EXPECT_NE(bad.find("unknown shape \"blob\""), std::string::npos) << bad;
}

} // namespace
