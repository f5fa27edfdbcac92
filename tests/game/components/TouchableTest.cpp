/*
 * Checks what a Touchable does when it is pressed, released or given a dropped item, mostly by
 * comparing the trace with the exact sequence of steps. MakeTarget places a traced target with one
 * listener, runs a frame and empties the trace, so a test sees only what follows start-up. Most
 * tests call OnColliderDown directly, while those about UI cover and opening a view send real
 * input through the engine. The shared expectation is that a type does its own step and then goes
 * through one common completion, while a refused press leaves no trace.
 */
#include "game/components/Touchable.h"

#include "game/components/Removable.h"
#include "game/components/View.h"
#include "tests/game/components/SceneFixture.h"

using namespace fixture;
using Type = Touchable::TouchableType;

namespace {

// Records the switches the common completion makes on the target itself.
class TracedTouchable : public Touchable {
public:
    Trace* trace = nullptr;
    void OnEnabled(bool flag) override { trace->push_back(std::string("self ") + (flag ? "on" : "off")); }
};

class TracedScript : public BaseComponent {
public:
    Trace* trace = nullptr;
    void OnEnabled(bool flag) override { trace->push_back(std::string("script ") + (flag ? "on" : "off")); }
};

class ActiveTracer : public engine::Behaviour {
public:
    Trace* trace = nullptr;
    void OnEnable() override { trace->push_back("target object on"); }
};

struct TouchableTest : SceneFixture {
    Receiver* receiver = nullptr;

    TracedTouchable* MakeTarget(Type type, const std::string& itemId = "Handle01") {
        auto* t = Make<TracedTouchable>("Target");
        t->trace = &trace;
        t->touchableType = type;
        t->itemId = itemId;
        receiver = MakeReceiver("view");
        // Runs while the listener is being told, so the extra line shows whether the target was
        // already marked for removal at that moment.
        receiver->onEvent = [this](BaseComponent* c, BaseComponent::ComponentEventType) {
            trace.push_back(c->gameObject()->isDestroyPending() ? "being removed" : "still there");
        };
        t->listeners = {receiver->gameObject()};
        // Whatever start-up writes during this frame is dropped by the clear that follows.
        Step();
        trace.clear();
        return t;
    }
};

TEST_F(TouchableTest, EachTypeDoesItsOwnStepThenTheCommonCompletion) {
    struct Case {
        Type type;
        std::string itemId;
        std::string selected;
        Trace expected;
    };
    // One completion switches the target off twice, and with the default flags the object is
    // already marked for removal when the listener hears of it. The value is '' because no item
    // was dropped.
    const Trace completion{"self off", "self off", "view Action Target ''", "being removed", "hint tracking"};
    // Takes the head by value and appends to that copy, so the shared completion list stays
    // unchanged between cases.
    auto with = [&](Trace head) {
        head.insert(head.end(), completion.begin(), completion.end());
        return head;
    };
    // An empty list means the press was refused before the completion. A UseTarget goes through
    // only when the selected item equals its itemId: Key01 with Key01 works, Key01 with none or
    // Rope01 doesn't. A Collectable reads its itemId as a number, so "7" becomes memory 7.
    const std::vector<Case> cases{
        {Type::Normal, "Handle01", "none", completion},
        {Type::Removeable, "Handle01", "none", completion}, // no Removable: the action still completes
        {Type::Moveable, "Handle01", "none", completion},
        {Type::Pickable, "Coconut01", "none", with({"collect Coconut01"})},
        {Type::Collectable, "7", "none", with({"memory 7"})},
        {Type::UseTarget, "Key01", "Key01", with({"remove all Key01"})},
        {Type::UseTarget, "Key01", "none", {}},
        {Type::UseTarget, "Key01", "Rope01", {}},
        {Type::Collectable, "seven", "none", {}}, // not a memory id: refused, logged
        {Type::OpenView, "Handle01", "none", {}}, // acts on release only
    };
    for (const Case& c : cases) {
        TracedTouchable* t = MakeTarget(c.type, c.itemId);
        inventory.selected = c.selected;
        t->OnColliderDown();
        EXPECT_EQ(trace, c.expected) << static_cast<int>(c.type) << " " << c.itemId << " " << c.selected;
        // A refused press leaves the target alive, so it is destroyed here. Removal is deferred,
        // and the extra frame carries it out before the next target is placed at the same spot.
        engine::Destroy(t->gameObject());
        Step();
        trace.clear();
    }
}

TEST_F(TouchableTest, CompletionSwitchesTargetsThenItselfThenRemovesThenReports) {
    TracedTouchable* t = MakeTarget(Type::Normal);
    engine::GameObject* door = engine::GameObject::Create("Door");
    // Made inactive before the tracer is added, so that OnEnable first runs when the completion
    // switches the door on.
    door->SetActive(false);
    door->AddComponent<ActiveTracer>()->trace = &trace;
    auto* script = Make<TracedScript>("Script");
    script->trace = &trace;
    t->targetObject = door;
    t->targetScript = script;
    t->fade = true;
    // The handle turns false once the object is gone, whereas t can't be used after that.
    engine::Ref<engine::GameObject> object(t->gameObject());
    t->OnColliderDown();
    // With a fade the listener reads "still there", unlike the unfaded case, since removal waits
    // for the fade to end.
    EXPECT_EQ(trace, (Trace{"target object on", "script on", "self off", "self off", "view Action Target ''",
                            "still there", "hint tracking"}));
    // These 15 frames have to cover the whole fade and the removal after it.
    Seconds(0.25f);
    EXPECT_FALSE(object) << "faded out and removed";
}

TEST_F(TouchableTest, ARepeatableTargetStaysAndKeepsWorking) {
    TracedTouchable* t = MakeTarget(Type::Normal);
    // With both flags off the "self off" lines disappear too, and a second press repeats the same
    // three lines.
    t->disableAfterAction = false;
    t->destroyAfterAction = false;
    t->OnColliderDown();
    t->OnColliderDown();
    EXPECT_EQ(trace, (Trace{"view Action Target ''", "still there", "hint tracking", "view Action Target ''",
                            "still there", "hint tracking"}));
}

TEST_F(TouchableTest, NothingHappensDuringATwoFingerGestureOverTheUiOrWhenDisabled) {
    // A Pickable is used because a press that got through would show up as "collect Handle01".
    TracedTouchable* t = MakeTarget(Type::Pickable);
    gestures.active = true;
    t->OnColliderDown();
    gestures.active = false;
    engine::Image* panel = CoverScreenWithUi();
    Tap();
    // The panel is taken away again so that the last press is stopped by isEnabled alone.
    panel->SetEnabled(false);
    engine.Service<engine::CanvasRegistry>().Refresh();
    t->isEnabled = false;
    t->OnColliderDown();
    EXPECT_TRUE(trace.empty());
}

TEST_F(TouchableTest, TapUseRemovesEveryItemAndReportsThePreviousDropWhileDropUseReportsTheItem) {
    TracedTouchable* t = MakeTarget(Type::UseTarget, "Key01");
    // Both flags are off so that the same target can be used a second time below.
    t->disableAfterAction = t->destroyAfterAction = false;
    inventory.counts["Key01"] = 2;
    inventory.selected = "Key01";
    t->OnColliderDown();
    // Two keys are held, but one removal covers them. The reported value is itemUsed, which is
    // still empty because nothing has been dropped yet.
    EXPECT_EQ(trace, (Trace{"remove all Key01", "view Action Target ''", "still there", "hint tracking"}));
    trace.clear();
    t->itemUsed = "Key01"; // the inventory writes the dropped item's id, then calls UseDroppedItem
    t->UseDroppedItem();
    // A drop doesn't remove anything from the inventory itself, so no "remove all" line appears,
    // and the value is now the item's id.
    EXPECT_EQ(trace, (Trace{"view Action Target 'Key01'", "still there", "hint tracking"}));
}

TEST_F(TouchableTest, AnOpenViewTargetOpensItsViewOnReleaseThenCompletes) {
    auto* view = engine::GameObject::Create("ShelfView")->AddComponent<View>();
    view->id = 0;
    level->views = {view};
    TracedTouchable* t = MakeTarget(Type::OpenView);
    t->viewId = 0;
    Press();
    EXPECT_TRUE(trace.empty());
    Release();
    EXPECT_EQ(level->currentView.get(), view);
    EXPECT_TRUE(view->wasOpened);
    // Searched for rather than compared as a whole, because opening the view also writes to the
    // trace.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "view Action Target ''"), trace.end());
}

TEST_F(TouchableTest, ARemoveableTargetLiftsAndDropsThroughItsRemovable) {
    TracedTouchable* t = MakeTarget(Type::Removeable);
    // The object has to survive its action so that its position can be measured afterwards.
    t->destroyAfterAction = false;
    auto* removable = t->gameObject()->AddComponent<Removable>();
    removable->topPosition = {0, 1, 0};
    removable->bottomPosition = {0, -2, 0};
    removable->effectTime = 0.3f;
    t->OnColliderDown();
    Seconds(0.3f);
    // After 18 frames the lift has only just reached its top at y = 1, hence the loose tolerance.
    // The 30 frames that follow are enough for the drop to settle at -2, which is checked tightly.
    EXPECT_NEAR(t->transform()->localPosition().y, 1.0f, 0.1f);
    Seconds(0.5f);
    EXPECT_NEAR(t->transform()->localPosition().y, -2.0f, 1e-3f);
}

} // namespace
