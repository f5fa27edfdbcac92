/*
 * Loads a small scene from JSON text and checks the layout and component state that come out of
 * it. The one test parses the text, loads it into the engine's active scene, then looks objects up
 * by slash-separated path and inspects them.
 */
#include "UiFixture.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

namespace engine::testing {
namespace {

using SceneFileTest = UiFixture;

TEST_F(SceneFileTest, SceneFilesBuildCanvasesElementsAndUiComponents) {
    // Registration comes before the load, so that the loader can resolve type names such as Button
    // and ScrollRect.
    RegisterUiComponents();
    std::string error;
    const bool loaded = SceneLoader::LoadSceneJson(SceneLoader::Parse(R"({ "objects": [
      { "name": "Canvas", "rect": {},
        "components": [ { "type": "Canvas", "referenceResolution": [960, 540], "sortOrder": 2 } ],
        "children": [
          { "name": "Play", "rect": { "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                      "anchoredPosition": [-10, 10], "sizeDelta": [100, 40] },
            "components": [ { "type": "Image", "sprite": "UI/Button", "color": [1, 1, 1, 0.5] },
                            { "type": "Button", "colors": { "fadeDuration": 0 } } ],
            "children": [ { "name": "Label", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                            "components": [ { "type": "Text", "text": "PLAY", "fontStyle": "Bold",
                                              "alignment": "MiddleCenter" } ] } ] },
          { "name": "List", "rect": {}, "components": [ { "type": "ScrollRect",
                                                          "content": { "ref": "Canvas/Play" } } ] } ] } ] })",
                                                                      "ui.scene.json"),
                                                   "ui.scene.json", *engine.scenes().activeScene(), &error);
    // Stops the test on a failed load, since the lookups below use their results without a null
    // check.
    ASSERT_TRUE(loaded) << error;
    Scene& scene = *engine.scenes().activeScene();
    // The scale is 2 on both axes, so the match setting left out of the JSON makes no difference.
    // Play's pivot sits at (1920 - 20, 20), and its 200×80 px box extends left to x 1700.
    RectTransform* play = Rt(scene.Find("Canvas/Play"));
    ExpectRect(play->worldRect(), {1700, 20, 200, 80}); // a 960×540 reference on a 1920×1080 screen
    ExpectRect(Rt(scene.Find("Canvas/Play/Label"))->worldRect(), {1700, 20, 200, 80});
    EXPECT_EQ(scene.Find("Canvas/Play/Label")->GetComponent<Text>()->fontStyle, Text::FontStyle::Bold);
    // The JSON names an object by path, and the component ends up with that object's
    // RectTransform.
    EXPECT_EQ(scene.Find("Canvas/List")->GetComponent<ScrollRect>()->content.get(), play);
    EXPECT_EQ(scene.Find("Canvas/Play")->GetComponent<Button>()->colors.fadeDuration, 0);
}

} // namespace
} // namespace engine::testing
