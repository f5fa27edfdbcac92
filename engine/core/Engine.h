#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Component;

// One running engine: scenes, behaviours, time, scheduler and the services that modules add.
// Exactly one is current at a time (tests make their own); Engine::current() reaches it.
class Engine {
public:
    // The points of the frame where modules hook in, in frame order.
    enum class Phase {
        Input,          // the backend or the automation runner fills the input state
        PointerRouting, // UI events, collider presses, event-system targets
        Tweens,         // after the scheduler
        Animation,      // animators, particles
        AfterLateUpdate,
        AfterSceneLoads,
        Render,
    };

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    const TimeState& time() const { return time_; }

    // One frame of dt seconds of game time: input, pointer routing, Start, Update, scheduler,
    // tweens, animation, LateUpdate, deferred destroys, scene load completions, render.
    void Step(float dt);
    // Real seconds since the engine started.  Headless runs leave it to follow game time; a window
    // backend sets it from the wall clock every frame.
    void SetRealtime(double seconds) {
        time_.realtime = seconds;
        externalClock_ = true;
    }

    using HookId = uint64_t;
    HookId AddHook(Phase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

    // A per-engine service, made on first use.  T is constructed from (Engine&) when it can be.
    template <class T> T& Service() {
        const std::type_index key(typeid(T));
        for (auto& s : services_)
            if (s.key == key)
                return *static_cast<T*>(s.ptr.get());
        std::shared_ptr<void> made;
        if constexpr (std::is_constructible_v<T, Engine&>)
            made = std::make_shared<T>(*this);
        else
            made = std::make_shared<T>();
        services_.push_back({key, made});
        return *static_cast<T*>(made.get());
    }
    template <class T> T* FindService() {
        for (auto& s : services_)
            if (s.key == std::type_index(typeid(T)))
                return static_cast<T*>(s.ptr.get());
        return nullptr;
    }

    // Behaviour bookkeeping, used by GameObject and Behaviour.
    void Register(Behaviour* behaviour);
    void Unregister(Behaviour* behaviour);
    void QueueStart(Behaviour* behaviour);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    // Destroys at once what was queued (also called by the frame loop at step 9).
    void RunDeferredDestroys();
    // Destroys an object now; only for scene teardown.
    void DestroyImmediate(GameObject* object);

    size_t behaviourCount() const;

private:
    void RunStarts();
    void RunHooks(Phase phase);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);

    struct ServiceSlot {
        std::type_index key;
        std::shared_ptr<void> ptr;
    };
    struct Hook {
        HookId id;
        Phase phase;
        std::function<void()> fn;
    };

    Engine* previous_;
    TimeState time_;
    Scheduler scheduler_;
    SceneManager scenes_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> startQueue_;
    // Weak, because a scene unload may destroy a queued object before the queue runs.
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<Hook> hooks_;
    HookId nextHook_ = 1;
    std::vector<ServiceSlot> services_;
    bool compactBehaviours_ = false;
    bool externalClock_ = false;
};

} // namespace engine
