/*
 * Checks when components get their callbacks and what becomes of delayed calls, coroutines and
 * references as objects are switched off, destroyed or unloaded. Tracer components append to one
 * global list, which the fixture clears before each test. Creating objects and queuing work
 * happens between frames, and Engine::Step then carries it out at 1/60 s a time. The tests at the
 * end build their own engine, two of them to see what its destructor does with unfinished work.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all tracers and longer-lived than any one test's engine, so entries from an earlier
// test would stay if SetUp did not clear it.
std::vector<std::string> trace;

class Tracer : public Behaviour {
public:
    explicit Tracer(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { trace.push_back(tag_ + ".Awake"); }
    void OnEnable() override { trace.push_back(tag_ + ".OnEnable"); }
    void Start() override { trace.push_back(tag_ + ".Start"); }
    void Update() override { trace.push_back(tag_ + ".Update"); }
    void OnDisable() override { trace.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { trace.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { trace.clear(); }
    Engine engine;
};

TEST_F(LifecycleTest, OrderOfCallbacksForALiveObject) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Tracer>("a");
    engine.Step(1 / 60.f);
    go->SetActive(false);
    go->SetActive(true);
    // Awake and OnEnable come from AddComponent, Start and Update from the step. Switching the
    // object off and on brings OnDisable and OnEnable, but no second Awake.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable",
                                               "a.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectIsNotAwokenUntilActivated) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Tracer>("c");
    engine.Step(1 / 60.f);
    // The child itself was never switched off; its inactive parent is enough to hold back even
    // Awake.
    EXPECT_TRUE(trace.empty());
    parent->SetActive(true);
    engine.Step(1 / 60.f);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesRefs) {
    GameObject* go = GameObject::Create("a");
    auto* t = go->AddComponent<Tracer>("a");
    GameObject* child = GameObject::Create("child", go->transform());
    Ref<GameObject> ref(go);
    Ref<GameObject> childRef(child);
    Ref<Tracer> tref(t);
    engine.Step(1 / 60.f);
    trace.clear();
    // Destroy only queues the object, so it still gets one Update in the next step before
    // OnDisable and OnDestroy. After that step go, child and t dangle, and only the Ref objects
    // may be asked about them.
    Destroy(go);
    EXPECT_TRUE(ref);
    EXPECT_EQ(go->name(), "a"); // still usable in this frame
    engine.Step(1 / 60.f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(tref);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, SceneLoadTellsListenersBeforeTheFirstEnable) {
    engine.scenes().SetBuildList(
        {{"Main", [](Scene&) { return true; }}, {"Chapter1", [](Scene& s) {
                                                     GameObject* go = GameObject::Create("root");
                                                     EXPECT_EQ(go->scene(), &s);
                                                     go->AddComponent<Tracer>("root");
                                                     return true;
                                                 }}});
    engine.scenes().sceneLoaded.push_back(
        [](Scene* s, LoadSceneMode) { trace.push_back("loaded " + s->name()); });
    // Index 1 picks Chapter1 from the build list. The call itself does nothing visible: the
    // loader, the listener and the first callbacks all run inside the next step.
    auto op = engine.scenes().LoadSceneAsync(1);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(trace.empty());
    engine.Step(1 / 60.f);
    ASSERT_TRUE(op->isDone);
    // The loader adds the tracer before the listener is told, yet Awake comes after "loaded", so
    // callbacks are held back while a scene loads. Start is absent here and turns up in the
    // following step, just before the unload.
    EXPECT_EQ(trace, (std::vector<std::string>{"loaded Chapter1", "root.Awake", "root.OnEnable"}));
    EXPECT_NE(engine.scenes().GetSceneByName("Chapter1"), nullptr);

    trace.clear();
    Scene* chapter = engine.scenes().GetSceneByName("Chapter1");
    auto unload = engine.scenes().UnloadSceneAsync(chapter);
    EXPECT_EQ(engine.scenes().UnloadSceneAsync(chapter), unload); // idempotent while pending
    engine.Step(1 / 60.f);
    EXPECT_TRUE(unload->isDone);
    EXPECT_EQ(engine.scenes().GetSceneByName("Chapter1"), nullptr);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"root.Start", "root.Update", "root.OnDisable", "root.OnDestroy"}));
}

TEST_F(LifecycleTest, InvokesSurviveDeactivationButRoutinesStop) {
    GameObject* go = GameObject::Create("a");
    auto* b = go->AddComponent<Behaviour>();
    int invoked = 0, resumed = 0;
    b->Invoke("Later", 0.5f, [&] { ++invoked; });
    // A coroutine keeps its parameters but not the lambda object it was called on. This lambda is
    // a temporary, so a captured counter would dangle after the first wait; it is passed as a
    // reference parameter instead.
    b->StartRoutine([](int& counter) -> Routine {
        co_await Wait{0.5};
        ++counter;
    }(resumed));
    engine.Step(1 / 60.f);
    go->SetActive(false);
    // One second of frames, twice the 0.5 s delay: the Invoke fires although its object is
    // inactive, while the routine was dropped at deactivation.
    for (int i = 0; i < 60; ++i)
        engine.Step(1 / 60.f);
    EXPECT_EQ(invoked, 1);
    EXPECT_EQ(resumed, 0);
}

TEST_F(LifecycleTest, CancelInvokeRemovesEveryCallOfThatName) {
    auto* b = GameObject::Create("a")->AddComponent<Behaviour>();
    int calls = 0;
    b->Invoke("X", 0.1f, [&] { ++calls; });
    b->Invoke("X", 0.2f, [&] { ++calls; });
    b->Invoke("Y", 0.2f, [&] { calls += 10; });
    EXPECT_TRUE(b->IsInvoking("X"));
    b->CancelInvoke("X");
    EXPECT_FALSE(b->IsInvoking("X"));
    for (int i = 0; i < 30; ++i)
        engine.Step(1 / 60.f);
    // Y alone adds 10. A surviving X would make it 11 or 12, and losing Y along with X would leave
    // 0.
    EXPECT_EQ(calls, 10);
}

TEST_F(LifecycleTest, InvokesDieWithTheirOwner) {
    GameObject* go = GameObject::Create("a");
    auto* b = go->AddComponent<Behaviour>();
    int calls = 0;
    b->Invoke("X", 0.1f, [&] { ++calls; });
    Destroy(go);
    for (int i = 0; i < 30; ++i)
        engine.Step(1 / 60.f);
    EXPECT_EQ(calls, 0);
    // A zero count shows that the entry was removed, not merely passed over when it fell due.
    EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

// Three items fall due at the same 0.25 s and must run in the order they were scheduled. The
// routine pushes 0 at once, because its body runs up to the first wait as soon as it starts;
// NextFrame then holds back the 4 for one more frame.
TEST_F(LifecycleTest, TiesRunInSchedulingOrderAndRoutinesWaitTheirTime) {
    auto* b = GameObject::Create("a")->AddComponent<Behaviour>();
    std::vector<int> order;
    b->Invoke("1", 0.25f, [&] { order.push_back(1); });
    b->Invoke("2", 0.25f, [&] { order.push_back(2); });
    b->StartRoutine([](std::vector<int>& out) -> Routine {
        out.push_back(0);
        co_await Wait{0.25};
        out.push_back(3);
        co_await NextFrame{};
        out.push_back(4);
    }(order));
    for (int i = 0; i < 15; ++i) // frames starting at 0 .. 14/60
        engine.Step(1 / 60.f);
    EXPECT_EQ(order, (std::vector<int>{0}));
    engine.Step(1 / 60.f); // the frame that starts at 15/60 = 0.25
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    engine.Step(1 / 60.f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(LifecycleTest, NestedRoutineRunsAsAChild) {
    auto* b = GameObject::Create("a")->AddComponent<Behaviour>();
    std::vector<std::string> log;
    auto child = [](std::vector<std::string>& out) -> Routine {
        out.push_back("child start");
        co_await Wait{0.1};
        out.push_back("child end");
    };
    // The child lambda is passed by value, so the parent's coroutine frame holds its own copy for
    // as long as it needs it.
    b->StartRoutine([](std::vector<std::string>& out, auto makeChild) -> Routine {
        out.push_back("parent");
        co_await makeChild(out);
        out.push_back("parent end");
    }(log, child));
    // No step has run yet: starting the parent also runs the child up to its first wait. The
    // parent goes on only once the child has finished, after 0.1 s or about 6 of the 10 frames
    // below.
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child start"}));
    for (int i = 0; i < 10; ++i)
        engine.Step(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child start", "child end", "parent end"}));
}

} // namespace

namespace {

TEST(SchedulerTest, NothingOutlivesADestroyedOwnerPastItsFrame) {
    Engine engine;
    GameObject* go = GameObject::Create("a");
    auto* b = go->AddComponent<Behaviour>();
    b->Invoke("later", 5, [] {});
    // One call is far off and the other is due at once and repeats, so both a waiting and a
    // recurring entry must be gone after the single step.
    b->InvokeRepeating("tick", 0, 1, [] {});
    Destroy(go);
    engine.Step(1 / 60.f);
    EXPECT_EQ(engine.scheduler().orphanCount(), 0u);
    EXPECT_EQ(engine.scheduler().pendingCount(), 0u);
}

} // namespace

namespace {

TEST(SchedulerTest, RoutinesStillWaitingAtShutdownAreFreed) {
    // Under the leak checker this fails if the waiting coroutine frame outlives the engine.
    Engine engine;
    auto* b = GameObject::Create("a")->AddComponent<Behaviour>();
    // The 100 s wait cannot end in one step, so the coroutine is still suspended when engine
    // leaves scope.
    b->StartRoutine([]() -> Routine { co_await Wait{100}; }());
    engine.Step(1 / 60.f);
}

} // namespace

namespace {

TEST(SchedulerTest, ShutdownWithDestroysStillQueuedIsSafe) {
    // Under the address checker this fails if the queue touches objects the unload freed.
    Engine engine;
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Behaviour>();
    // The queue now names a component and then the object that owns it, and no step runs to empty
    // it. The engine's destructor has to cope with both entries.
    Destroy(go->GetComponent<Behaviour>());
    Destroy(go);
}

} // namespace
