/*
 * Pins down the delivery rules of EventManager's channels: who is called, in what order, and what
 * changes when the list is altered during a delivery. Each Listener writes its tag, the event's
 * number and the payload into one shared list, so an entry such as a:3:1 means that a received
 * event 3 with value 1. Its extra hook lets a listener subscribe, unsubscribe or fire again from
 * inside a call. The channels are static, so the fixture resets them around each test.
 */
#include "game/core/EventManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Type = EventManager::SystemEventType;

namespace {

// Shared by the listeners of all tests here, hence the clear in SetUp.
std::vector<std::string> calls;

struct Listener : engine::Behaviour {
    std::string tag;
    // Runs after the listener's own entry is written, so events fired from it appear later in the
    // list than the event that caused them.
    std::function<void(Type)> extra;
    void OnSystem(Type type, EventPayload data) {
        calls.push_back(tag + ":" + std::to_string(static_cast<int>(type)) + ":" +
                        std::to_string(data.AsInt()));
        if (extra)
            extra(type);
    }
};

struct EventManagerTest : ::testing::Test {
    void SetUp() override {
        EventManager::ResetForTests();
        calls.clear();
    }
    // Runs before the fixture's members are destroyed, so the subscriptions are dropped while the
    // engine still exists.
    void TearDown() override { EventManager::ResetForTests(); }
    engine::Engine engine;
    Listener* Make(const std::string& tag) {
        auto* l = engine::GameObject::Create(tag)->AddComponent<Listener>();
        l->tag = tag;
        return l;
    }
};

TEST_F(EventManagerTest, DispatchUsesTheListAsItWasWhenTheEventStarted) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* late = Make("late");
    EventManager::OnSystemEvent.Add(a, &Listener::OnSystem);
    EventManager::OnSystemEvent.Add(b, &Listener::OnSystem);
    a->extra = [&](Type) {
        EventManager::OnSystemEvent.Add(late, &Listener::OnSystem); // first called for the next event
        EventManager::OnSystemEvent.Remove(b, &Listener::OnSystem); // still called for this one
    };
    EventManager::FireSystemEvent(Type::ChapterLoaded, 1);
    // Without this the second event would subscribe late once more.
    a->extra = nullptr;
    EventManager::FireSystemEvent(Type::ChapterLoaded, 2);
    // Event 1 still reaches b although a has just removed it, and late has to wait. Event 2 goes
    // to a and late, by the updated list.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:3:1", "b:3:1", "a:3:2", "late:3:2"}));
}

TEST_F(EventManagerTest, NestedEventsReachEveryoneBeforeTheOuterGoesOn) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    EventManager::OnSystemEvent.Add(a, &Listener::OnSystem);
    EventManager::OnSystemEvent.Add(b, &Listener::OnSystem);
    a->extra = [&](Type t) {
        // The check stops the recursion: a also receives the FlashIn it fires, and would otherwise
        // fire it again without end.
        if (t == Type::StartFlash)
            EventManager::FireSystemEvent(Type::FlashIn, 3);
    };
    EventManager::FireSystemEvent(Type::StartFlash, 3);
    // The nested event 7 reaches both a and b before b gets the outer event 6.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:6:3", "a:7:3", "b:7:3", "b:6:3"}));
}

TEST_F(EventManagerTest, DuplicatesNeedTwoRemovalsAndUnknownRemovalsDoNothing) {
    Listener* a = Make("a");
    EventManager::OnSystemEvent.Add(a, &Listener::OnSystem);
    EventManager::OnSystemEvent.Add(a, &Listener::OnSystem);
    // This listener was never added, so both entries of a must remain, as the two calls below
    // confirm.
    EventManager::OnSystemEvent.Remove(Make("other"), &Listener::OnSystem);
    EventManager::FireSystemEvent(Type::BackToGame);
    EXPECT_EQ(calls.size(), 2u);
    EventManager::OnSystemEvent.Remove(a, &Listener::OnSystem);
    // Each removal takes out a single entry, even when the same handler was added twice.
    EXPECT_EQ(EventManager::OnSystemEvent.CountOf(a, &Listener::OnSystem), 1u);
    EventManager::OnSystemEvent.Remove(a, &Listener::OnSystem);
    EXPECT_EQ(EventManager::OnSystemEvent.count(), 0u);
}

TEST_F(EventManagerTest, DestroyedSubscribersAreNeverCalledAgain) {
    Listener* a = Make("a");
    EventManager::OnSystemEvent.Add(a, &Listener::OnSystem);
    engine::Destroy(a->gameObject());
    // Destruction is deferred, so a frame has to pass before the listener is really gone.
    engine.Step(1 / 60.f);
    EventManager::FireSystemEvent(Type::BackToGame);
    EXPECT_TRUE(calls.empty());
    // The entry has left the list although nobody called Remove.
    EXPECT_EQ(EventManager::OnSystemEvent.count(), 0u);
}

// Adds up the ids received, so 5 stands for exactly one delivery of id 5. The system event must
// not add to it, nor the second memory event once the handler is removed.
int staticHits = 0;
void StaticMemoryHandler(EventManager::MemoryEventType, int id) {
    staticHits += id;
}

TEST_F(EventManagerTest, StaticHandlersAndChannelsAreIndependent) {
    EventManager::OnMemoryEvent.Add(&StaticMemoryHandler);
    EventManager::FireMemoryEvent(EventManager::MemoryEventType::Collect, 5);
    EventManager::FireSystemEvent(Type::BackToGame);
    EXPECT_EQ(staticHits, 5);
    EventManager::OnMemoryEvent.Remove(&StaticMemoryHandler);
    EventManager::FireMemoryEvent(EventManager::MemoryEventType::Collect, 5);
    EXPECT_EQ(staticHits, 5);
}

} // namespace
