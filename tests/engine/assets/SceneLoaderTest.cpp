/*
 * Loads scenes and prefabs from JSON text and checks the objects, field values, references and
 * error messages that result. Probe is the component under load: its Reflect names the fields the
 * loader may set, and its Awake records whether references were already resolved. Parse turns text
 * into a document and throws SceneError, while LoadSceneJson reports faults in the content through
 * its result and an error string. Probe has to be registered before any load that names it, which
 * the fixture does.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

enum class Kind { Plain, Fancy };

// Not a component, just an element of Probe's "rules"; its own Reflect lets the visitor fill each
// entry of the list.
struct Rule {
    std::string id;
    int count = 0;
    void Reflect(FieldVisitor& v) {
        v.Field("id", id);
        v.Field("count", count);
    }
};

// Has a field of each kind the tests load: numbers, text, colour, enum, object and component
// references, and lists of references and of structs.
class Probe : public Behaviour {
public:
    int state = 0;
    float speed = 1;
    std::string material;
    Vec4 colour{1, 1, 1, 1};
    Kind kind = Kind::Plain;
    Ref<GameObject> target;
    Ref<Probe> peer;
    std::vector<Ref<GameObject>> list;
    std::vector<Rule> rules;
    // Left out of Reflect, so a scene cannot set it and a true value can come from Awake alone.
    bool targetSetAtAwake = false;

    void Awake() override { targetSetAtAwake = static_cast<bool>(target); }
    void Reflect(FieldVisitor& v) override {
        v.Field("state", state);
        v.Field("speed", speed);
        v.Field("material", material);
        v.Field("colour", colour);
        // The names follow the order of Kind's values, so "Fancy" becomes Kind::Fancy. The same
        // list appears in the error for an unknown name.
        v.Field("kind", kind, {"Plain", "Fancy"});
        v.Field("target", target);
        v.Field("peer", peer);
        v.Field("list", list);
        v.List("rules", rules);
    }
};

class SceneLoaderTest : public ::testing::Test {
protected:
    // The registry is process-wide and this runs before each test, so registering the same name
    // again must be accepted.
    void SetUp() override { ComponentRegistry::Global().Register<Probe>("Probe"); }

    // Returns the loader's error, or an empty string on success. Text that cannot be parsed throws
    // from Parse instead of being returned.
    std::string Load(const std::string& text) {
        std::string error;
        Scene* scene = engine.scenes().activeScene();
        if (!SceneLoader::LoadSceneJson(SceneLoader::Parse(text, "t.scene.json"), "t.scene.json", *scene,
                                        &error))
            return error;
        return "";
    }
    Engine engine;
};

TEST_F(SceneLoaderTest, BuildsObjectsFieldsAndReferencesBeforeAwake) {
    const std::string error = Load(R"({ "objects": [
      { "name": "Level1", "transform": { "position": [1, 2, 3], "euler": [0, 90, 0] },
        "children": [
          { "name": "Views", "active": false, "children": [ { "name": "StoneView" } ] },
          { "name": "Probe", "components": [
            { "type": "Probe", "state": 2, "speed": 0.5, "material": "stone", "colour": "#ff000080",
              "kind": "Fancy",
              "target": { "ref": "Level1/Views/StoneView" },
              "peer": { "ref": "Level1/Probe", "component": "Probe" },
              "list": [ { "ref": "Level1/Views" }, null ],
              "rules": [ { "id": "a", "count": 3 } ] } ] } ] } ] })");
    ASSERT_EQ(error, "");
    GameObject* probeObject = engine.scenes().activeScene()->Find("Level1/Probe");
    ASSERT_NE(probeObject, nullptr);
    auto* probe = probeObject->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->state, 2);
    EXPECT_FLOAT_EQ(probe->speed, 0.5f);
    // The last two hex digits of "#ff000080" are the alpha: 80 hex is 128, so w is 128 / 255,
    // about 0.502.
    EXPECT_NEAR(probe->colour.w, 128 / 255.f, 1e-6);
    EXPECT_EQ(probe->kind, Kind::Fancy);
    // StoneView sits under the inactive Views, so references and Find must both reach objects that
    // are not active.
    EXPECT_EQ(probe->target.get(), engine.scenes().activeScene()->Find("Level1/Views/StoneView"));
    // The reference names the probe's own object, so the component must resolve to itself.
    EXPECT_EQ(probe->peer.get(), probe);
    // The null entry keeps its place as an empty reference, so the list has two elements and not
    // one.
    ASSERT_EQ(probe->list.size(), 2u);
    EXPECT_FALSE(probe->list[1]);
    ASSERT_EQ(probe->rules.size(), 1u);
    EXPECT_EQ(probe->rules[0].count, 3);
    EXPECT_TRUE(probe->targetSetAtAwake);
    EXPECT_FALSE(engine.scenes().activeScene()->Find("Level1/Views")->activeSelf());
}

TEST_F(SceneLoaderTest, ErrorsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // An empty expected string means that the load must succeed. In that case "peer" names object
    // A without naming a component, and the field's type picks A's Probe; the case after it points
    // at B, which has none, and fails.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "t.scene.json: A: unknown component type \"Nope\""},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "state": "x"}]}]}]})",
         "t.scene.json: A/B: Probe: field \"state\": expects an integer"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "bogus": 1}]}]})",
         "t.scene.json: A: Probe: unknown field \"bogus\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": {"ref": "Missing"}}]}]})",
         "t.scene.json: A: Probe: field \"target\": reference \"Missing\" does not resolve"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "peer": {"ref": "A"}}]}, {"name": "B"}]})",
         ""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "peer": {"ref": "B"}}]}, {"name": "B"}]})",
         "t.scene.json: A: Probe: field \"peer\": \"B\" is not of the type the field expects"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "kind": "Odd"}]}]})",
         "t.scene.json: A: Probe: field \"kind\": \"Odd\" is not one of Plain, Fancy"},
        {R"({"objects": [{"name": "A", "transform": {"position": [1, 2]}}]})",
         "t.scene.json: A: transform: field \"position\": expects an array of 3 numbers"},
        {R"({"objects": [{"name": "A", "wat": 1}]})", "t.scene.json: A: unknown field \"wat\""},
        {R"({"objects": [{"name": "A", "prefab": "NoSuchPrefab"}]})",
         "t.scene.json: : prefab \"NoSuchPrefab\" not found"},
    };
    for (const Case& c : cases) {
        // A new engine per case starts with an empty scene, so the object count below covers this
        // load alone.
        Engine fresh;
        std::string error;
        SceneLoader::LoadSceneJson(SceneLoader::Parse(c.json, "t.scene.json"), "t.scene.json",
                                   *fresh.scenes().activeScene(), &error);
        // Compares the whole message, so the file, the object's path such as A/B, the component
        // and the field must all appear in this exact form.
        EXPECT_EQ(error, c.expected) << c.json;
        if (*c.expected) {
            EXPECT_EQ(fresh.scenes().activeScene()->objectCount(), 0u)
                << "a failed load leaves nothing behind";
        }
    }
}

TEST_F(SceneLoaderTest, ANumberTooLargeToHoldIsASceneErrorNotACrash) {
    // Found by the scene fuzzer: the parser throws a range error, not a syntax error, for this.
    EXPECT_THROW(SceneLoader::Parse(R"({ "o": [999999.19999e0996] })", "t.scene.json"), SceneError);
}

// Paths in a prefab start at its own root: "Arrow" is a child of Hint and "." is Hint itself,
// whereas scene paths start with a top-level object such as "Level1/Probe".
TEST_F(SceneLoaderTest, InstantiatedPrefabIsLiveWithReferencesInsideIt) {
    const auto prefab = SceneLoader::Parse(R"({ "name": "Hint", "children": [ { "name": "Arrow" } ],
        "components": [ { "type": "Probe", "target": { "ref": "Arrow" }, "peer": { "ref": ".", "component": "Probe" } } ] })",
                                           "Hint.prefab.json");
    GameObject* parent = GameObject::Create("Parent");
    GameObject* made = SceneLoader::InstantiateJson(prefab, "Hint.prefab.json", parent->transform());
    ASSERT_NE(made, nullptr);
    auto* probe = made->GetComponent<Probe>();
    EXPECT_TRUE(probe->targetSetAtAwake);
    EXPECT_EQ(probe->peer.get(), probe);
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    // No Step has run, so the component must be awake and enabled as soon as InstantiateJson
    // returns.
    EXPECT_TRUE(probe->isActiveAndEnabled());
}

} // namespace
