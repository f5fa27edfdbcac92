/*
 * Checks the rule system: conditions with hashes are held in one global set, a rule compares its
 * requirements with that set, and a reaction list then carries out its steps at once or after a
 * delay. The fixture loads a small set from text for each test and removes it afterwards, since it
 * is shared by all rules. Steps leave their mark in a common trace, so a test can compare what
 * happened and in which order.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/components/View.h"
#include "game/interaction/AllConditions.h"
#include "game/interaction/ConditionCollection.h"
#include "game/interaction/DataResetter.h"
#include "game/interaction/ReactionCollection.h"
#include "game/interaction/Reactions.h"
#include "tests/game/components/SceneFixture.h"

using namespace fixture;

namespace {

// Writes the object's name to the trace when it is enabled, which turns the order of activations
// into comparable text.
class ActiveTracer : public engine::Behaviour {
public:
    Trace* trace = nullptr;
    void OnEnable() override { trace->push_back(gameObject()->name() + " on"); }
};

struct RulesTest : SceneFixture {
    void SetUp() override {
        SceneFixture::SetUp();
        // Hash 11 appears twice on purpose, first unsatisfied and later satisfied, to show which
        // entry counts.
        AllConditions::SetInstance(AllConditions::LoadFromText(R"({"conditions": [
            {"description": "door open", "hash": 11, "satisfied": false},
            {"description": "lamp lit", "hash": 22, "satisfied": true},
            {"description": "door open, later entry", "hash": 11, "satisfied": true}]})",
                                                               "test"));
    }
    void TearDown() override {
        AllConditions::SetInstance(nullptr);
        SceneFixture::TearDown();
    }
    // An ObjectReaction that switches on a traced object of that name after delay seconds.
    ObjectReaction* Switch(const std::string& name, float delay) {
        engine::GameObject* target = engine::GameObject::Create(name);
        // Switched off before the tracer is added, so the tracer is not enabled while its trace
        // pointer is still null, and the reaction has something to switch on.
        target->SetActive(false);
        target->AddComponent<ActiveTracer>()->trace = &trace;
        auto* reaction = engine::GameObject::Create(name + "Reaction")->AddComponent<ObjectReaction>();
        reaction->sceneObject = target;
        reaction->delay = delay;
        return reaction;
    }
    // Keeps the order of the given steps, which the order tests rely on.
    ReactionCollection* List(std::vector<Reaction*> steps) {
        auto* list = engine::GameObject::Create("Reactions")->AddComponent<ReactionCollection>();
        for (Reaction* r : steps)
            list->reactions.emplace_back(r);
        return list;
    }
};

TEST_F(RulesTest, ARequirementMatchesTheLastGlobalConditionWithItsHash) {
    struct Case {
        int hash;
        bool satisfied;
        bool holds;
    };
    // Asking for 11 to be unsatisfied fails because the later entry is satisfied. The unknown hash
    // 33 fails even when unsatisfied is asked for, so a missing condition is not the same as a
    // false one.
    for (Case c :
         {Case{11, true, true}, Case{11, false, false}, Case{22, true, true}, Case{33, false, false}})
        EXPECT_EQ(AllConditions::CheckCondition({"", c.satisfied, c.hash}), c.holds) << c.hash << c.satisfied;
}

TEST_F(RulesTest, ARuleFiresWhenEveryRequirementHoldsAndAnEmptyRuleAlwaysFires) {
    auto* rule = engine::GameObject::Create("Rule")->AddComponent<ConditionCollection>();
    rule->reactionCollection = List({Switch("Lamp", 0)});
    EXPECT_TRUE(rule->CheckAndReact());
    EXPECT_EQ(trace, Trace{"Lamp on"});
    // The first requirement holds and the second does not, so one failure is enough to hold the
    // rule back.
    rule->requiredConditions = {{"", true, 22}, {"", false, 11}};
    EXPECT_FALSE(rule->CheckAndReact());
    rule->requiredConditions = {{"", true, 22}, {"", true, 11}};
    EXPECT_TRUE(rule->CheckAndReact());
}

TEST_F(RulesTest, AMissingConditionsAssetMakesEveryRequirementFail) {
    std::vector<std::string> logged;
    auto previous =
        engine::Log::SetSink([&](engine::Log::Level, std::string_view line) { logged.emplace_back(line); });
    const auto roots = engine::Resources::roots();
    // With no instance and no asset to be found, the set cannot be loaded on demand either.
    engine::Resources::SetRoots({"/nonexistent"});
    AllConditions::SetInstance(nullptr);
    EXPECT_FALSE(AllConditions::CheckCondition({"", false, 11}));
    EXPECT_FALSE(AllConditions::CheckCondition({"", true, 22}));
    auto* rule = engine::GameObject::Create("Rule")->AddComponent<ConditionCollection>();
    rule->requiredConditions = {{"", false, 11}};
    EXPECT_FALSE(rule->CheckAndReact());
    // The roots and the log sink are global and are put back before the last check.
    engine::Resources::SetRoots(roots);
    engine::Log::SetSink(previous);
    // Three lookups were made, two direct and one through the rule, yet the missing asset is
    // reported once.
    EXPECT_EQ(logged, std::vector<std::string>{
                          "AllConditions has not been created yet.  Go to Assets > Create > AllConditions."});
}

TEST_F(RulesTest, ImmediateStepsRunWithinReactAndDelayedOnesLaterInListOrder) {
    ReactionCollection* list =
        List({Switch("A", 0), Switch("B", 1), Switch("C", 0), Switch("D", 0.5f), Switch("E", 0.5f)});
    list->React();
    // No time has passed: A and C have no delay, and C does not wait for B, which stands before it
    // in the list.
    EXPECT_EQ(trace, (Trace{"A on", "C on"}));
    // Passes the half second of D and E but not the full second of B. D and E share a delay, so
    // they keep their list order.
    Seconds(0.55f);
    EXPECT_EQ(trace, (Trace{"A on", "C on", "D on", "E on"}));
    Seconds(0.5f);
    EXPECT_EQ(trace.back(), "B on");
}

TEST_F(RulesTest, PendingDelayedStepsDieWithTheirListsObject) {
    ReactionCollection* list = List({Switch("Late", 1)});
    list->React();
    // Only the list is switched off, not the target, so it is the list's object that carries the
    // waiting steps.
    list->gameObject()->SetActive(false);
    Seconds(1.2f);
    EXPECT_TRUE(trace.empty());
}

TEST_F(RulesTest, ConditionAndViewReactionsActOnTheGlobalSetAndTheLevel) {
    auto* set = engine::GameObject::Create("SetLamp")->AddComponent<ConditionReaction>();
    // The lamp starts out satisfied, so the change to false can be told from the loaded state.
    set->condition.hash = 22;
    set->satisfied = false;
    auto* view = engine::GameObject::Create("ViewReaction")->AddComponent<ViewReaction>();
    auto* target = engine::GameObject::Create("LampView")->AddComponent<View>();
    level->views = {target};
    ReactionCollection* list = List({set, view});
    EXPECT_TRUE(list->HasViewReaction());
    list->React();
    EXPECT_FALSE(AllConditions::CheckCondition({"", true, 22}));
    EXPECT_EQ(level->currentView.get(), target);
}

TEST_F(RulesTest, ALostItemStepTakesTheItemBackOutOfTheInventory) {
    auto* found = engine::GameObject::Create("Found")->AddComponent<PickedUpItemReaction>();
    found->itemId = "Rope05";
    auto* lost = engine::GameObject::Create("Lost")->AddComponent<LostItemReaction>();
    lost->item = "Rope05";
    lost->delay = 0.5f;
    auto* nothing = engine::GameObject::Create("Nothing")->AddComponent<LostItemReaction>();
    // The last step has no item set and must leave no entry in the trace.
    List({found, lost, nothing})->React();
    EXPECT_EQ(trace, (Trace{"collect Rope05"}));
    Seconds(0.55f);
    EXPECT_EQ(trace, (Trace{"collect Rope05", "remove all Rope05"})) << "an empty item loses nothing";
    // -1 means that no slot holds the item.
    EXPECT_EQ(inventory.GetSlotPositionOfType("Rope05"), -1);
}

TEST_F(RulesTest, AResetterNamingTheConditionsClearsThemWhenItsSceneStarts) {
    auto* resetter = engine::GameObject::Create("Resetter");
    // Kept inactive until its asset list is filled, because the reset happens on activation.
    resetter->SetActive(false);
    resetter->AddComponent<DataResetter>()->resettableAssets = {"AllConditions", "NoSuchAsset"};
    resetter->SetActive(true);
    // Both hashes were satisfied before, by their last entries. The unknown asset name beside the
    // real one does not stop the reset.
    EXPECT_FALSE(AllConditions::CheckCondition({"", true, 22}));
    EXPECT_TRUE(AllConditions::CheckCondition({"", false, 11}));
}

} // namespace
