/*
 * Each test writes a small asset tree to a temporary folder, runs SceneCheck over it and compares
 * what it reports. The expected lists are compared whole, so an extra, missing or reordered
 * message fails the test. Resource roots, registered components and materials are shared by the
 * whole process, which is why each test sets its own roots and registers the components before it
 * checks anything.
 */
#include "tools/scene-check/SceneCheck.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/render/MaterialLibrary.h"
#include "game/setup/GameSetup.h"
#include "game/world/Level.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of this process: other checkouts run the same tests at the same time.
fs::path Scratch(const std::string& name) {
    return fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
}

TEST(SceneCheckTest, ReportsWhatFieldsNameThatTheAssetsLack) {
    const fs::path root = Scratch("tm-scene-check-test");
    // A failed ASSERT returns before the cleanup at the end, and process ids are reused, so an old
    // folder may still be here. Its files could satisfy names that should be missing.
    fs::remove_all(root);
    fs::create_directories(root / "Sounds");
    fs::create_directories(root / "art" / "UI");
    std::ofstream(root / "Sounds" / "Click.wav") << "RIFF";
    // The scene calls this picture "UI/Panel". No error is expected for it, so the lookup has to
    // supply both the art folder and the extension.
    std::ofstream(root / "art" / "UI" / "Panel.svg") << "<svg/>";
    engine::Resources::SetRoots({root.string()});
    GameSetup::RegisterAllComponents();
    // An empty material is enough, because the check is about the name being known. "unobtainium"
    // is never set and has to be reported.
    engine::MaterialLibrary::Global().Set("stone", {});

    const fs::path scene = root / "t.scene.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // CheckSceneFile reads the file.
    std::ofstream(scene) << R"({"objects": [
        {"name": "Good", "components": [{"type": "AudioSource", "clip": "Sounds/Click"}],
         "mesh": {"shape": "box", "material": "stone"},
         "children": [{"name": "Panel", "rect": {}, "components": [{"type": "Image", "sprite": "UI/Panel"}]}]},
        {"name": "Bad", "components": [{"type": "AudioSource", "clip": "Sounds/Nope"}],
         "mesh": {"shape": "box", "material": "unobtainium"},
         "children": [{"name": "Label", "rect": {}, "components": [{"type": "Text"}, {"type": "Localizator", "textId": "playButton"}]}]}
    ]})";
    SceneCheck check;
    // Both languages are added before the scene is checked. English has the key and German does
    // not, so one message is expected, naming German alone.
    check.AddLanguage("English", {"playButton"});
    check.AddLanguage("German", {});
    check.CheckSceneFile(scene.string());
    // Messages are expected parent before child, and the mesh's material before the clip, although
    // the scene text gives the clip first. The object "Good" adds nothing.
    const std::vector<std::string> expected = {
        scene.string() + ": Bad: MeshRenderer.material \"unobtainium\" names nothing in the assets",
        scene.string() + ": Bad: AudioSource.clip \"Sounds/Nope\" names nothing in the assets",
        scene.string() +
            ": Bad/Label: Localizator.textId \"playButton\" is not a key of the German language file",
    };
    EXPECT_EQ(check.errors(), expected);

    std::ofstream(scene) << R"({"objects": [{"name": "X", "components": [{"type": "NoSuchThing"}]}]})";
    // A new checker starts with no errors, so the three found above do not enter the count.
    SceneCheck broken;
    broken.CheckSceneFile(scene.string());
    ASSERT_EQ(broken.errors().size(), 1u);
    EXPECT_NE(broken.errors()[0].find("unknown component type \"NoSuchThing\""), std::string::npos);
    fs::remove_all(root);
}

} // namespace

namespace {

// A soundId is given without folder or extension: "Click" is satisfied by
// sounds/Sounds/Click.recipe, while "Bang" has no such file. The single view in the level's list
// is at index 0 but carries id 1, which breaks the rule that a view's id is its place in the list.
TEST(SceneCheckTest, LevelViewsStandAtTheirIdsAndSoundIdsNameRecipes) {
    const fs::path root = Scratch("tm-scene-check-levels");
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
    // The level's own finding comes after the one for its child Box, although the level stands
    // above Box in the scene.
    const std::vector<std::string> expected = {
        scene.string() + ": Level1/Box: Blinkable.soundId \"Bang\" names nothing in the assets",
        scene.string() + ": Level1: view Far has id 1 but stands at index 0",
    };
    EXPECT_EQ(check.errors(), expected);
    fs::remove_all(root);
}

} // namespace

namespace {

// A level whose script names a view, a hotspot and two components, as the real level scripts do.
class NamingLevel : public Level {
public:
    // In each group the first name exists in the scene below and the second does not: view 0 but
    // not 3, hotspot 0 but not 1, "plank" but not "lever". "plank" is the name of the object that
    // carries the component.
    ScriptIds NamedIds() const override { return {{0, 3}, {0, 1}, {"plank", "lever"}}; }
    const char* typeName() const override { return "NamingLevel"; }
};

TEST(SceneCheckTest, LevelsHoldWhatTheirScriptNamesItemPicturesAndOnlyTheirOwnMemories) {
    const fs::path root = Scratch("tm-scene-check-ids");
    fs::remove_all(root);
    fs::create_directories(root / "art" / "Chapter1" / "02");
    std::ofstream(root / "art" / "Chapter1" / "02" / "Rope02.svg") << "<svg/>";
    engine::Resources::SetRoots({root.string()});
    GameSetup::RegisterAllComponents();
    // This has to come before the scene is checked, since a component type that is not registered
    // is itself an error. The name must equal the "type" written in the scene.
    engine::ComponentRegistry::Global().Register<NamingLevel>("NamingLevel");
    const fs::path scene = root / "t.scene.json";
    // The level's id 2 decides what its items need. Rope02 is found as Chapter1/02/Rope02 under
    // art, whereas Saw02 has no file there. Memory 5 is accepted for this level and memory 6 is
    // not.
    std::ofstream(scene) << R"({"objects": [
        {"name": "Level2", "components": [{"type": "NamingLevel", "id": 2,
             "views": [{"ref": "Level2/Near", "component": "View"}],
             "interactables": [{"ref": "Level2/Spot", "component": "Interactable"}]}],
         "children": [{"name": "Near", "components": [{"type": "View", "id": 0}]},
                      {"name": "Spot", "components": [{"type": "Interactable"}]},
                      {"name": "plank", "components": [{"type": "Touchable", "touchableType": "Pickable", "itemId": "Rope02"}]},
                      {"name": "Saw", "components": [{"type": "Touchable", "touchableType": "Pickable", "itemId": "Saw02"}]},
                      {"name": "Mine", "components": [{"type": "Touchable", "touchableType": "Collectable", "itemId": "5"}]},
                      {"name": "Stray", "components": [{"type": "Touchable", "touchableType": "Collectable", "itemId": "6"}]}]}
    ]})";
    SceneCheck check;
    check.CheckSceneFile(scene.string());
    const std::string level = scene.string() + ": Level2: ";
    // Findings about the script's names come first, in the order views, hotspots, components,
    // followed by those about the level's items.
    const std::vector<std::string> expected = {
        level + "the level script names view 3, which its views list lacks",
        level + "the level script names hotspot 1, which its interactables list lacks",
        level + "the level script names component \"lever\", which no component of the level has",
        level + "Saw: item Saw02 has no picture Chapter1/02/Saw02",
        level + "Stray: memory \"6\" does not belong to level 2",
    };
    EXPECT_EQ(check.errors(), expected);
    fs::remove_all(root);
}

} // namespace

namespace {

// A level in a file of its own is checked through the chapter scene placing it, and problems in
// it name that file; a level file no scene places is a problem of its own.
TEST(SceneCheckTest, LevelFilesAreCheckedWhereTheirChapterPlacesThem) {
    const fs::path root = Scratch("tm-scene-check-level-files");
    fs::remove_all(root);
    fs::create_directories(root / "levels" / "level02");
    fs::create_directories(root / "levels" / "level03");
    const fs::path level2 = root / "levels" / "level02" / "Level2.prefab.json";
    // The two references resolve differently. "Far" is looked up from the level itself, while
    // "/Chapter/Start" names an object that exists only in the chapter scene, so it can be found
    // only once the level is placed there. The list below expects no error for either.
    std::ofstream(level2) << R"({"name": "Level2", "components": [{"type": "Level", "id": 2,
        "views": [{"ref": "Far", "component": "View"}], "playerStart": {"ref": "/Chapter/Start"}}],
        "children": [{"name": "Far", "components": [{"type": "View", "id": 1}]},
                     {"name": "Sign", "rect": {}, "components": [{"type": "Text"}, {"type": "LocalizableText", "id": "noSuchKey"}]}]})";
    std::ofstream(root / "levels" / "level03" / "Level3.prefab.json") << R"({"name": "Level3"})";
    // This prefab lies in a level folder without being the level file. It is expected to be
    // reported for its unknown field, but not for being unplaced.
    std::ofstream(root / "levels" / "level02" / "Sign.prefab.json") << R"({"name": "Sign", "wat": 1})";
    engine::Resources::SetRoots({root.string()});
    GameSetup::RegisterAllComponents();
    const fs::path scene = root / "Chapter.scene.json";
    std::ofstream(scene) << R"({"objects": [{"name": "Chapter", "children": [
        {"name": "Start"}, {"name": "World", "children": [{"prefab": "levels/level02/Level2"}]}]}]})";
    SceneCheck check;
    check.AddLanguage("English", {"playButton"});
    check.CheckSceneFile(scene.string());
    // The scene has been checked by now and places Level2, which leaves Level3 as the level file
    // to report as unplaced.
    check.CheckLevelFolder((root / "levels").string());
    const std::vector<std::string> expected = {
        level2.string() + ": Chapter/World/Level2/Sign: LocalizableText.id \"noSuchKey\" is not a key of "
                          "the English language file",
        level2.string() + ": Level2: view Far has id 1 but stands at index 0",
        (root / "levels" / "level02" / "Sign.prefab.json").string() + ": Sign: unknown field \"wat\"",
        (root / "levels" / "level03" / "Level3.prefab.json").string() +
            ": no chapter scene places this level file",
    };
    EXPECT_EQ(check.errors(), expected);
    // Four JSON files were written but three are counted, so a file reached in more than one way
    // must not raise the count each time.
    EXPECT_EQ(check.filesChecked(), 3);
    fs::remove_all(root);
}

} // namespace
