/*
 * Loads a small level from JSON text and checks that enums, numbers, flags and references between
 * objects arrive in the live components. SetUp registers the component types before any loading,
 * since the scene names them as text. The first test then follows the references from a hotspot to
 * its view, from the view to a tap target, and from a rule to its reactions. The second goes
 * through a list of type names and asks the registry to build one of each.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/setup/EngineSetup.h"
#include "game/components/SceneComponents.h"
#include "game/components/Touchable.h"
#include "game/components/View.h"
#include "game/interaction/ConditionCollection.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/InteractionComponents.h"
#include "game/interaction/ReactionCollection.h"
#include "game/interaction/Reactions.h"

#include <gtest/gtest.h>

namespace {

struct SceneFileTest : ::testing::Test {
    engine::Engine engine;

    void SetUp() override {
        // The types go into the global registry, the same one the name test reads back through
        // Global().
        engine::RegisterEngineComponents();
        RegisterSceneComponents(engine::ComponentRegistry::Global());
        RegisterInteractionComponents(engine::ComponentRegistry::Global());
    }
    // By path from the scene root ("ShelfView/Coconut").
    engine::GameObject* Find(const std::string& path) { return engine.scenes().activeScene()->Find(path); }
};

TEST_F(SceneFileTest, AHotspotItsViewAndTheViewsTapTargetLoadFromAScene) {
    std::string error;
    // References are paths from the scene root and may point forward: Shelf names its child Spot
    // before that child appears, and the view names the Coconut listed under it. A reference
    // without a "component" entry takes its kind from the field that holds it, so "Shelf" becomes
    // an Interactable and "Shelf/Spot" a transform. With the entry, the named component on that
    // object is picked.
    const bool loaded =
        engine::SceneLoader::LoadSceneJson(engine::SceneLoader::Parse(R"({ "objects": [
      { "name": "Shelf", "components": [
          { "type": "Interactable", "reactionType": "View", "reactionId": "0",
            "interactionLocation": { "ref": "Shelf/Spot" } },
          { "type": "BoxCollider" } ],
        "children": [ { "name": "Spot" } ] },
      { "name": "ShelfView", "components": [
          { "type": "View", "id": 0, "interactable": { "ref": "Shelf" },
            "components": [ { "ref": "ShelfView/Coconut", "component": "Touchable" } ],
            "customEasingType": "InOutBack", "isZoomEasingCustom": true } ],
        "children": [
          { "name": "Pose", "components": [ { "type": "Camera" } ] },
          { "name": "Coconut", "active": false, "components": [
              { "type": "Touchable", "touchableType": "Pickable", "itemId": "Coconut01",
                "listeners": [ { "ref": "ShelfView" } ] } ] } ] },
      { "name": "Rules", "components": [
          { "type": "ConditionCollection", "requiredConditions": [ { "hash": 3, "satisfied": true } ],
            "reactionCollection": { "ref": "Rules" } },
          { "type": "ReactionCollection", "reactions": [ { "ref": "Rules/Open", "component": "ViewReaction" } ] } ],
        "children": [ { "name": "Open", "components": [ { "type": "ViewReaction", "viewId": 0 } ] } ] }
    ]})",
                                                                      "level.scene.json"),
                                           "level.scene.json", *engine.scenes().activeScene(), &error);
    // The checks below dereference what Find returns, so a failed load has to end the test here,
    // with the loader's own message.
    ASSERT_TRUE(loaded) << error;

    auto* hotspot = Find("Shelf")->GetComponent<Interactable>();
    EXPECT_EQ(hotspot->reactionType, Interactable::ReactionType::View);
    EXPECT_EQ(hotspot->interactionLocation.get(), Find("Shelf/Spot")->transform());
    // The JSON gives the Interactable no collider entry; the BoxCollider listed beside it is the
    // only collider on that object.
    ASSERT_TRUE(hotspot->collider);

    auto* view = Find("ShelfView")->GetComponent<View>();
    EXPECT_EQ(view->interactable.get(), hotspot);
    // The JSON sets both the easing name and isZoomEasingCustom, and the view then answers with
    // the named curve.
    EXPECT_EQ(view->zoomEasing(), engine::Ease::InOutBack);
    ASSERT_EQ(view->components.size(), 1u);
    // The list holds components of a more general type, so the cast also proves that the
    // "component" entry picked the Touchable.
    auto* coconut = dynamic_cast<Touchable*>(view->components[0].get());
    ASSERT_TRUE(coconut);
    EXPECT_EQ(coconut->touchableType, Touchable::TouchableType::Pickable);
    // Init is called by hand, as no frame is stepped in this test. It has to reach the listed
    // components itself: the Coconut object is inactive, yet its componentId must be filled in.
    // The id is the object's name, "Coconut", and not the itemId "Coconut01".
    view->Init();
    EXPECT_EQ(coconut->componentId, "Coconut") << "its object is inactive and has not woken";
    // Pose is not marked inactive in the JSON, but its camera object must be off once the view is
    // initialised.
    EXPECT_FALSE(view->camera->gameObject()->activeSelf());

    auto* rule = Find("Rules")->GetComponent<ConditionCollection>();
    ASSERT_EQ(rule->requiredConditions.size(), 1u);
    EXPECT_EQ(rule->requiredConditions[0].hash, 3);
    // This crosses two references: the rule points at the ReactionCollection on its own object,
    // and that collection lists the ViewReaction on the child Open.
    EXPECT_TRUE(rule->reactionCollection->HasViewReaction());
}

// A name passes when the registry knows it and the component made from that entry reports the same
// name. The second half catches an entry registered under another class's name. A new component
// type is covered only once its name is added to this list.
TEST_F(SceneFileTest, EveryClassOfTheseModulesHasASceneName) {
    for (const char* name : {"ActiveArea",
                             "Removable",
                             "Floatable",
                             "Touchable",
                             "Character",
                             "Boy",
                             "Guard",
                             "Dog",
                             "Fisherman",
                             "Girl01",
                             "Girl03",
                             "DressGirl",
                             "Fatman",
                             "Barman",
                             "UmbrellaGirl",
                             "PoolMonk",
                             "OldMonk",
                             "Dj",
                             "PhoneGirl",
                             "MonkCharacter",
                             "InventoryReactor",
                             "View",
                             "Puzzle",
                             "Interactable",
                             "ExitInteractable",
                             "ConditionCollection",
                             "ReactionCollection",
                             "AnimationReaction",
                             "AudioReaction",
                             "BehaviourReaction",
                             "ConditionReaction",
                             "ExitReaction",
                             "ObjectReaction",
                             "PickedUpItemReaction",
                             "ViewReaction",
                             "PositionSaver",
                             "RotationSaver",
                             "BehaviourEnableStateSaver",
                             "ObjectActivitySaver",
                             "DataResetter"}) {
        const auto* entry = engine::ComponentRegistry::Global().Find(name);
        // The next line dereferences the entry, so an unknown name stops the whole test instead of
        // moving on to the next one.
        ASSERT_TRUE(entry) << name;
        EXPECT_STREQ(entry->make()->typeName(), name);
    }
}

} // namespace
