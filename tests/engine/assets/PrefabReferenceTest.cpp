// References written inside prefab and level files: each copy resolves to its own parts, "/" paths
// reach the scene root, and a use's overrides keep resolving from the file that wrote them.
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace engine;

namespace {

// Holds one reference of each kind under test: to an object, to a component and a list of objects.
// The JSON below uses it as "type": "Pointer".
class Pointer : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<Pointer> self;
    std::vector<Ref<GameObject>> more;
    void Reflect(FieldVisitor& v) override {
        // The names given here are the JSON keys and also appear in the expected error messages.
        v.Field("target", target);
        v.Field("self", self);
        v.Field("more", more);
    }
};

class PrefabReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs again for each test from this same line, which the registry takes as a repeat and
        // not as a duplicate.
        ComponentRegistry::Global().Register<Pointer>("Pointer");
        // Of this process: other checkouts run the same tests at the same time.
        root =
            std::filesystem::path(::testing::TempDir()) / ("prefab-references-" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        // Both references start at the prefab's root: "Bulb" is its child and "." the root itself,
        // where "component" picks the Pointer on it.
        Write("prefabs/Lamp.prefab.json", R"({ "name": "Lamp", "children": [{ "name": "Bulb" }],
            "components": [{ "type": "Pointer", "target": { "ref": "Bulb" }, "self": { "ref": ".", "component": "Pointer" } }] })");
        // Paths count from the file's root, not from the object that holds them, so "." on Probe
        // means Level3. The leading "/" starts at the scene root instead, and "Lamp/Bulb" reaches
        // into a nested prefab.
        Write("levels/level03/Level3.prefab.json", R"({ "name": "Level3", "children": [
            { "name": "Views", "children": [{ "name": "StoneView" }] },
            { "prefab": "Lamp", "name": "Lamp" },
            { "name": "Probe", "components": [{ "type": "Pointer", "target": { "ref": "Views/StoneView" },
              "more": [{ "ref": "/Chapter/Player" }, { "ref": "." }, { "ref": "Lamp/Bulb" }] }] } ] })");
        // Views has no children here, so "Views/Missing" must fail.
        Write("levels/level09/Level9.prefab.json", R"({ "name": "Level9", "children": [
            { "name": "Views" },
            { "name": "Probe", "components": [{ "type": "Pointer", "target": { "ref": "Views/Missing" } }] } ] })");
        // With this as the only root, "Lamp" is found as prefabs/Lamp.prefab.json and
        // "levels/level03/Level3" as levels/level03/Level3.prefab.json.
        Resources::SetRoots({root.string()});
    }
    void TearDown() override {
        // The roots are shared by the process, so they are cleared before the folder they name is
        // deleted.
        Resources::SetRoots({});
        std::filesystem::remove_all(root);
    }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // Write returns.
        std::ofstream(root / path) << text;
    }

    // Loads the text into the active scene and returns the error, empty on success. The text never
    // exists as a file; the name passed is the one errors show.
    std::string Load(const std::string& text) {
        std::string error;
        SceneLoader::LoadSceneJson(SceneLoader::Parse(text, "Chapter.scene.json"), "Chapter.scene.json",
                                   *engine.scenes().activeScene(), &error);
        return error;
    }
    GameObject* Find(const char* path) { return engine.scenes().activeScene()->Find(path); }
    // Null when the object is missing and also when it has no Pointer.
    Pointer* PointerAt(const char* path) {
        GameObject* object = Find(path);
        return object ? object->GetComponent<Pointer>() : nullptr;
    }

    std::filesystem::path root;
    Engine engine;
};

TEST_F(PrefabReferenceTest, EachCopyOfAPrefabResolvesToItsOwnParts) {
    ASSERT_EQ(Load(R"({ "objects": [{ "name": "Chapter", "children": [
        { "prefab": "Lamp", "name": "LampA" }, { "prefab": "Lamp", "name": "LampB" } ] }] })"),
              "");
    // With two copies in one scene, a reference resolved by name alone could land on the other
    // lamp's Bulb; each must find the one below itself.
    for (const char* lamp : {"Chapter/LampA", "Chapter/LampB"}) {
        Pointer* pointer = PointerAt(lamp);
        ASSERT_NE(pointer, nullptr) << lamp;
        EXPECT_EQ(pointer->target.get(), Find((std::string(lamp) + "/Bulb").c_str())) << lamp;
        EXPECT_EQ(pointer->self.get(), pointer) << lamp;
    }
}

TEST_F(PrefabReferenceTest, ALevelFileReachesItsOwnPartsNestedPrefabsAndTheSceneRoot) {
    ASSERT_EQ(Load(R"({ "objects": [{ "name": "Chapter", "children": [
        { "name": "Player" }, { "name": "World", "children": [{ "prefab": "levels/level03/Level3" }] } ] }] })"),
              "");
    Pointer* probe = PointerAt("Chapter/World/Level3/Probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->target.get(), Find("Chapter/World/Level3/Views/StoneView"));
    // Asserted first because the lines below index up to 2.
    ASSERT_EQ(probe->more.size(), 3u);
    EXPECT_EQ(probe->more[0].get(), Find("Chapter/Player"));
    EXPECT_EQ(probe->more[1].get(), Find("Chapter/World/Level3"));
    EXPECT_EQ(probe->more[2].get(), Find("Chapter/World/Level3/Lamp/Bulb"));
    // The nested Lamp still resolves "Bulb" from its own root, although Level3 is the file that
    // uses it.
    EXPECT_EQ(PointerAt("Chapter/World/Level3/Lamp")->target.get(), Find("Chapter/World/Level3/Lamp/Bulb"));
}

TEST_F(PrefabReferenceTest, OverridesResolveFromTheFileThatWritesThem) {
    // The overriding references are written in the scene file, so they start with "Chapter". Read
    // from the Lamp prefab's root, "Chapter/Player" would lead nowhere.
    ASSERT_EQ(Load(R"({ "objects": [{ "name": "Chapter", "children": [
        { "name": "Player" },
        { "prefab": "Lamp", "name": "Lamp", "components": [{ "type": "Pointer", "target": { "ref": "Chapter/Player" } }],
          "children": [{ "name": "Extra", "components": [{ "type": "Pointer", "target": { "ref": "Chapter/Lamp/Bulb" } }] }] } ] }] })"),
              "");
    EXPECT_EQ(PointerAt("Chapter/Lamp")->target.get(), Find("Chapter/Player"));
    // The use overrides only "target", so "self" keeps the prefab's "." and still means the lamp.
    EXPECT_EQ(PointerAt("Chapter/Lamp")->self.get(), PointerAt("Chapter/Lamp"));
    // Extra is added by the scene, not by the prefab, so its path into the lamp also starts at the
    // scene root.
    EXPECT_EQ(PointerAt("Chapter/Lamp/Extra")->target.get(), Find("Chapter/Lamp/Bulb"));
}

TEST_F(PrefabReferenceTest, ErrorsInsideALevelFileNameThatFileAndTheObjectPath) {
    const std::string level9 = (root / "levels/level09/Level9.prefab.json").string();
    struct Case {
        const char* scene;
        std::string expected;
    };
    // The first two errors arise inside a level file and name that file with its full path. In the
    // second the scene has no Player, so the first entry of "more" fails, hence the [0]. A prefab
    // that cannot be found is blamed on the scene file and on the parent that lists it.
    const Case cases[] = {
        {R"({ "objects": [{ "name": "Chapter", "children": [{ "prefab": "levels/level09/Level9" }] }] })",
         level9 + ": Chapter/Level9/Probe: Pointer: field \"target\": reference \"Views/Missing\" does not " +
             "resolve from the prefab root \"Chapter/Level9\""},
        {R"({ "objects": [{ "name": "Chapter", "children": [{ "prefab": "levels/level03/Level3" }] }] })",
         (root / "levels/level03/Level3.prefab.json").string() +
             ": Chapter/Level3/Probe: Pointer: field \"more\"[0]: reference \"/Chapter/Player\" does not "
             "resolve from the scene root"},
        {R"({ "objects": [{ "name": "Chapter", "children": [{ "prefab": "levels/level10/Level10" }] }] })",
         "Chapter.scene.json: Chapter: prefab \"levels/level10/Level10\" not found"},
    };
    for (const Case& c : cases) {
        // A new engine for each case keeps objects of an earlier scene from satisfying a
        // reference; all the scenes have a root named Chapter.
        Engine fresh;
        std::string error;
        SceneLoader::LoadSceneJson(SceneLoader::Parse(c.scene, "Chapter.scene.json"), "Chapter.scene.json",
                                   *fresh.scenes().activeScene(), &error);
        EXPECT_EQ(error, c.expected) << c.scene;
    }
}

} // namespace
