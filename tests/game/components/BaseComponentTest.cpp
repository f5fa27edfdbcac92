/*
 * Checks how BaseComponent lets presses through its collider, starts up, sends events to its
 * listeners and removes itself, and how ActiveArea turns a target's position into enter and exit
 * events. Probes, receivers and hint tracking all write to one shared trace, so a test can compare
 * a whole sequence including its order. Components start during a Step, and events sent before
 * that are dropped, so most tests step once before they act.
 */
#include "game/components/BaseComponent.h"

#include "engine/render/MeshRenderer.h"
#include "game/components/ActiveArea.h"
#include "game/components/View.h"
#include "tests/game/components/SceneFixture.h"

using namespace fixture;
using Evt = BaseComponent::ComponentEventType;

namespace {

class Probe : public BaseComponent {
public:
    using BaseComponent::DispatchEvent;
    // MakeProbe sets this. A Probe added directly to an object leaves it null and must not be
    // pressed.
    Trace* trace = nullptr;
    void OnColliderDown() override { trace->push_back("pressed " + componentId); }
};

struct BaseComponentTest : SceneFixture {
    Probe* MakeProbe(const std::string& name) {
        Probe* p = Make<Probe>(name);
        p->trace = &trace;
        return p;
    }
    // The object must already have a BoxCollider, because the result of the look-up is used
    // without a check.
    bool ColliderOn(BaseComponent* c) {
        return c->gameObject()->GetComponent<engine::BoxCollider>()->enabled();
    }
};

TEST_F(BaseComponentTest, ColliderIsOnOnlyWhileEnabledAndActivated) {
    Probe* p = MakeProbe("Lever");
    Step();
    struct Case {
        bool enabled, activated, colliderOn;
    };
    for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                   Case{false, false, false}}) {
        // One probe serves all four cases, so each sets both switches rather than relying on what
        // the previous case left.
        p->Activate(c.activated);
        p->Enable(c.enabled, true);
        EXPECT_EQ(ColliderOn(p), c.colliderOn) << c.enabled << c.activated;
    }
}

TEST_F(BaseComponentTest, AGatedComponentReceivesNoPresses) {
    Probe* p = MakeProbe("Lever");
    Step();
    p->Activate(false);
    p->Enable(true, true);
    Tap();
    EXPECT_TRUE(trace.empty());
    p->Activate(true);
    Tap();
    EXPECT_EQ(trace, Trace{"pressed Lever"});
}

TEST_F(BaseComponentTest, SwitchesBeforeStartUpAreKeptAndAppliedAgainAtStartUp) {
    // A freshly loaded chapter switches its components before they have started.
    Probe* p = MakeProbe("Lever");
    p->Activate(false);
    EXPECT_FALSE(ColliderOn(p));
    EXPECT_FALSE(p->isStarted());
    Step();
    EXPECT_TRUE(p->isStarted());
    // Start-up applies the stored switches to the collider. If it used the defaults, the
    // deactivation from before the step would be lost here.
    EXPECT_FALSE(ColliderOn(p));
    p->Activate(true);
    EXPECT_TRUE(ColliderOn(p));
}

TEST_F(BaseComponentTest, StartUpAddsABoxColliderWhenTheObjectHasNone) {
    auto* p = engine::GameObject::Create("Bare")->AddComponent<Probe>();
    p->Enable(false, true); // no collider yet: nothing to switch, nothing fails
    Step();
    ASSERT_TRUE(p->collider);
    // The collider made at start-up takes over the disabled state that was recorded before it
    // existed.
    EXPECT_FALSE(p->collider->enabled());
}

TEST_F(BaseComponentTest, AnEmptyIdBecomesTheObjectNameEvenBeforeTheObjectWakes) {
    Probe* named = MakeProbe("Drawer");
    // The id is emptied so that the object's name is the only place it can come from. Awake is
    // called by hand because no step has run.
    named->componentId = "";
    named->Awake();
    EXPECT_EQ(named->componentId, "Drawer");

    // A view compares ids of its components at Init; one of them sits on an inactive object
    // that has never woken.
    engine::GameObject* hidden = engine::GameObject::Create("HiddenKey");
    hidden->SetActive(false);
    auto* key = hidden->AddComponent<Probe>();
    auto* view = engine::GameObject::Create("KeyView")->AddComponent<View>();
    view->components = {key};
    view->Init();
    EXPECT_EQ(key->componentId, "HiddenKey");

    Probe* given = MakeProbe("Other");
    given->componentId = "Wheel";
    Step();
    EXPECT_EQ(given->componentId, "Wheel");
}

TEST_F(BaseComponentTest, ReceiversGetEventsInOrderThenHintTrackingButNeverForUpdate) {
    Receiver* a = MakeReceiver("a");
    Receiver* b = MakeReceiver("b");
    Probe* p = MakeProbe("Slider");
    // The middle listener has no receiver component; it must be passed over without keeping the
    // event from "b".
    p->listeners = {a->gameObject(), engine::GameObject::Create("NoReceiver"), b->gameObject()};
    p->value = 5;
    Step();
    p->DispatchEvent(Evt::Update);
    EXPECT_EQ(trace, (Trace{"a Update Slider 5", "b Update Slider 5"}));
    trace.clear();
    p->DispatchEvent(Evt::Stop);
    p->DispatchEvent(Evt::Action, std::string("Key01"));
    // Hint tracking is told once per event, after both receivers. An event with text of its own
    // shows that text in the trace, 'Key01', in place of the value 5.
    EXPECT_EQ(trace, (Trace{"a Stop Slider 5", "b Stop Slider 5", "hint tracking", "a Action Slider 'Key01'",
                            "b Action Slider 'Key01'", "hint tracking"}));
}

TEST_F(BaseComponentTest, ALaterReceiverStillGetsTheEventAfterAnEarlierOneDisabledTheComponent) {
    Receiver* a = MakeReceiver("a");
    Receiver* b = MakeReceiver("b");
    Probe* p = MakeProbe("Slider");
    p->listeners = {a->gameObject(), b->gameObject()};
    // The first receiver changes the component while the event is still on its way. The second one
    // then sees the value 7 instead of 0, so the value is read at each delivery.
    a->onEvent = [](BaseComponent* c, Evt) {
        c->Enable(false, true);
        c->value = 7;
    };
    Step();
    p->DispatchEvent(Evt::Stop);
    EXPECT_EQ(trace, (Trace{"a Stop Slider 0", "b Stop Slider 7", "hint tracking"}));
    EXPECT_FALSE(p->isEnabled);
}

TEST_F(BaseComponentTest, EventsBeforeStartUpAreLostAndWithoutALevelDispatchStillWorks) {
    Receiver* a = MakeReceiver("a");
    Probe* p = MakeProbe("Slider");
    p->listeners = {a->gameObject()};
    p->DispatchEvent(Evt::Start);
    EXPECT_TRUE(trace.empty());
    Step();
    Level::instance.Reset();
    // With the level gone there is no hint tracking entry. The trace also holds a single Start, so
    // the one sent before start-up was dropped and not queued.
    p->DispatchEvent(Evt::Start);
    EXPECT_EQ(trace, Trace{"a Start Slider 0"});
}

TEST_F(BaseComponentTest, KillDisablesAtOnceAndRemovesTheObjectAtOnceOrAfterTheFade) {
    Probe* instant = MakeProbe("Instant");
    Probe* faded = MakeProbe("Faded");
    faded->gameObject()->AddComponent<engine::MeshRenderer>();
    Probe* bare = MakeProbe("NoRenderer");
    Step();
    // These references turn false once their objects are destroyed, which makes them usable for
    // checking removal; the probe pointers are not to be used after that.
    engine::Ref<engine::GameObject> instantObject(instant->gameObject()), fadedObject(faded->gameObject()),
        bareObject(bare->gameObject());

    instant->Kill(true);
    faded->Kill(false);
    bare->Kill(false);
    for (Probe* p : {instant, faded, bare}) {
        EXPECT_FALSE(p->isEnabled);
        EXPECT_FALSE(ColliderOn(p));
    }
    Step();
    EXPECT_FALSE(instantObject);
    // Just over 0.1 s after Kill the fade is part way, and the next 0.15 s take it past its end.
    // The object without a renderer has nothing to fade but waits just as long.
    Seconds(0.1f);
    ASSERT_TRUE(fadedObject);
    EXPECT_TRUE(bareObject);
    const float alpha = fadedObject->GetComponent<engine::MeshRenderer>()->material.colour.w;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    Seconds(0.15f);
    EXPECT_FALSE(fadedObject);
    EXPECT_FALSE(bareObject);
}

struct ActiveAreaTest : SceneFixture {};

TEST_F(ActiveAreaTest, ReportsEnterOnTheBoundaryExitJustOutsideAndNothingWhileStaying) {
    Receiver* r = MakeReceiver("level");
    engine::GameObject* player = engine::GameObject::Create("Player");
    auto* area = Make<ActiveArea>("Doorway");
    // A box of size 2 reaches 1 from its centre in each direction, which is the radius expected
    // below.
    area->gameObject()->GetComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    area->targetObject = player;
    area->listeners = {r->gameObject()};
    player->transform()->SetPosition({5, 0, 0});
    Step(2);
    EXPECT_EQ(area->radius, engine::Vec3(1, 1, 1));
    EXPECT_FALSE(area->gameObject()->GetComponent<engine::BoxCollider>()) << "the area can never be tapped";

    // All three coordinates are exactly at the limit of 1, which still counts as inside. Five
    // steps there must give one Enter, not five.
    player->transform()->SetPosition({1, -1, 1}); // on the boundary
    Step(5);
    player->transform()->SetPosition({1.001f, 0, 0});
    Step();
    // The area is disabled before the target returns to its centre, so neither a third event nor
    // objectInRange may follow.
    area->Enable(false, true);
    player->transform()->SetPosition({0, 0, 0});
    Step(3);
    EXPECT_EQ(trace,
              (Trace{"level Enter Doorway 0", "hint tracking", "level Exit Doorway 0", "hint tracking"}));
    EXPECT_FALSE(area->objectInRange);
}

} // namespace
