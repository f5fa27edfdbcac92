#include "tools/scene-check/SceneCheck.h"

#include "engine/assets/Resources.h"
#include "engine/render/MaterialLibrary.h"
#include "game/setup/GameSetup.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(SceneCheckTest, ReportsWhatFieldsNameThatTheAssetsLack) {
    const fs::path root = fs::temp_directory_path() / "tm-scene-check-test";
    fs::remove_all(root);
    fs::create_directories(root / "Sounds");
    fs::create_directories(root / "art" / "UI");
    std::ofstream(root / "Sounds" / "Click.wav") << "RIFF";
    std::ofstream(root / "art" / "UI" / "Panel.svg") << "<svg/>";
    engine::Resources::SetRoots({root.string()});
    GameSetup::RegisterAllComponents();
    engine::MaterialLibrary::Global().Set("stone", {});

    const fs::path scene = root / "t.scene.json";
    std::ofstream(scene) << R"({"objects": [
        {"name": "Good", "components": [{"type": "AudioSource", "clip": "Sounds/Click"}],
         "mesh": {"shape": "box", "material": "stone"},
         "children": [{"name": "Panel", "rect": {}, "components": [{"type": "Image", "sprite": "UI/Panel"}]}]},
        {"name": "Bad", "components": [{"type": "AudioSource", "clip": "Sounds/Nope"}],
         "mesh": {"shape": "box", "material": "unobtainium"},
         "children": [{"name": "Label", "rect": {}, "components": [{"type": "Text"}, {"type": "Localizator", "textId": "playButton"}]}]}
    ]})";
    SceneCheck check;
    check.AddLanguage("English", {"playButton"});
    check.AddLanguage("German", {});
    check.CheckSceneFile(scene.string());
    const std::vector<std::string> expected = {
        scene.string() + ": Bad: MeshRenderer.material \"unobtainium\" names nothing in the assets",
        scene.string() + ": Bad: AudioSource.clip \"Sounds/Nope\" names nothing in the assets",
        scene.string() +
            ": Bad/Label: Localizator.textId \"playButton\" is not a key of the German language file",
    };
    EXPECT_EQ(check.errors(), expected);

    std::ofstream(scene) << R"({"objects": [{"name": "X", "components": [{"type": "NoSuchThing"}]}]})";
    SceneCheck broken;
    broken.CheckSceneFile(scene.string());
    ASSERT_EQ(broken.errors().size(), 1u);
    EXPECT_NE(broken.errors()[0].find("unknown component type \"NoSuchThing\""), std::string::npos);
    fs::remove_all(root);
}

} // namespace

namespace {

TEST(SceneCheckTest, LevelViewsStandAtTheirIdsAndSoundIdsNameRecipes) {
    const fs::path root = fs::temp_directory_path() / "tm-scene-check-levels";
    fs::remove_all(root);
    fs::create_directories(root / "sounds" / "Sounds");
    std::ofstream(root / "sounds" / "Sounds" / "Click.recipe") << "# a click\n";
    engine::Resources::SetRoots({root.string()});
    GameSetup::RegisterAllComponents();
    const fs::path scene = root / "t.scene.json";
    std::ofstream(scene) << R"({"objects": [
        {"name": "Level1", "components": [{"type": "Level", "views": [{"ref": "Level1/Far", "component": "View"}]}],
         "children": [{"name": "Far", "components": [{"type": "View", "id": 1}]},
                      {"name": "Box", "components": [{"type": "Touchable", "soundId": "Click"},
                                                     {"type": "Blinkable", "soundId": "Bang"}]}]}
    ]})";
    SceneCheck check;
    check.CheckSceneFile(scene.string());
    const std::vector<std::string> expected = {
        scene.string() + ": Level1/Box: Blinkable.soundId \"Bang\" names nothing in the assets",
        scene.string() + ": Level1: view Far has id 1 but stands at index 0",
    };
    EXPECT_EQ(check.errors(), expected);
    fs::remove_all(root);
}

} // namespace
