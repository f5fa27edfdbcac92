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
