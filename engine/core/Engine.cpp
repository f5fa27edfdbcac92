/*
 * Drives a running engine one Step at a time, taking hooks, behaviours, the scheduler, queued
 * destroys and scene loads through a fixed order. Starts and destroys requested in between wait in
 * queues until their point in the frame. The behaviour pointers held here don't own anything:
 * components belong to their game objects, and those to their scenes. The static accessors and the
 * Time functions go through one global current-engine pointer, which a nested engine hands back
 * when it ends.
 */
#include "engine/core/Engine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine() : previous_(currentEngine) {
    currentEngine = this;
    scenes_.CreateScene("Untitled");
}

Engine::~Engine() {
    // Teardown runs with this engine as the current one, so handlers that call Engine::current()
    // reach it even if another engine was current.
    Engine* outer = currentEngine;
    currentEngine = this;
    scenes_.UnloadEverything();
    RunDeferredDestroys();
    // Services go in reverse order of creation: later ones may use earlier ones.
    while (!services_.empty())
        services_.pop_back();
    currentEngine = outer == this ? previous_ : outer;
}

Engine& Engine::current() {
    assert(currentEngine && "no engine is running");
    return *currentEngine;
}

Engine* Engine::currentOrNull() {
    return currentEngine;
}

Engine::HookId Engine::AddHook(Phase phase, std::function<void()> hook) {
    hooks_.push_back(Hook{nextHook_, phase, std::move(hook)});
    return nextHook_++;
}

void Engine::RemoveHook(HookId id) {
    std::erase_if(hooks_, [&](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(Phase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase) {
            // The copy stays alive if the vector reallocates or drops this entry during the call.
            auto fn = hooks_[i].fn; // a hook may add or remove hooks
            fn();
        }
}

void Engine::Register(Behaviour* b) {
    b->registryIndex_ = behaviours_.size();
    behaviours_.push_back(b);
}

// The slot is nulled, not erased, so that the index loops in Step neither skip nor repeat a
// behaviour; Step compacts the list later. A second call finds SIZE_MAX and changes nothing.
void Engine::Unregister(Behaviour* b) {
    if (b->registryIndex_ < behaviours_.size() && behaviours_[b->registryIndex_] == b) {
        behaviours_[b->registryIndex_] = nullptr;
        compactBehaviours_ = true;
    }
    std::erase(startQueue_, b);
    b->registryIndex_ = SIZE_MAX;
}

size_t Engine::behaviourCount() const {
    return static_cast<size_t>(
        std::count_if(behaviours_.begin(), behaviours_.end(), [](auto* b) { return b; }));
}

void Engine::QueueStart(Behaviour* b) {
    startQueue_.push_back(b);
}

// Works in rounds, at most 64 a frame, so that Starts which keep enabling others can't hang the
// frame; what is left waits for the next one.
void Engine::RunStarts() {
    // Behaviours enabled by another's Start still start this frame.
    for (int guard = 0; guard < 64 && !startQueue_.empty(); ++guard) {
        std::vector<Behaviour*> batch;
        batch.swap(startQueue_);
        for (Behaviour* b : batch) {
            // Queued again by an earlier Start in this batch: leave it to the next round.
            if (std::find(startQueue_.begin(), startQueue_.end(), b) != startQueue_.end())
                continue;
            b->startQueued_ = false;
            if (b->started_ || !b->enabledNow_)
                continue;
            // Set before the call so that b can't be started again from inside its own Start.
            b->started_ = true;
            b->Start();
        }
    }
}

void Engine::Step(float dt) {
    time_.deltaTime = dt;
    scheduler_.BeginFrame(time_.time, time_.frameCount);
    RunHooks(Phase::Input);
    RunHooks(Phase::PointerRouting);
    RunStarts();
    // Behaviours registered during the pass lie beyond count and get no Update this frame: with 3
    // entries the loop ends at index 2 whatever is added.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->enabledNow_ && b->started_)
            b->Update();
    scheduler_.Run(time_.time, time_.frameCount);
    RunHooks(Phase::Tweens);
    RunHooks(Phase::Animation);
    const size_t lateCount = behaviours_.size();
    for (size_t i = 0; i < lateCount; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->enabledNow_ && b->started_)
            b->LateUpdate();
    RunHooks(Phase::AfterLateUpdate);
    RunDeferredDestroys();
    scheduler_.DropOrphans();
    scenes_.ProcessPending();
    RunHooks(Phase::AfterSceneLoads);
    RunHooks(Phase::Render);
    // The Update and LateUpdate loops are over, so slots may move. [A, null, C] becomes [A, C] and
    // C's index goes from 2 to 1; with a stale index Unregister would miss it.
    if (compactBehaviours_) {
        std::erase(behaviours_, nullptr);
        for (size_t i = 0; i < behaviours_.size(); ++i)
            behaviours_[i]->registryIndex_ = i;
        compactBehaviours_ = false;
    }
    // Time moves last, so the whole frame sees one value: at 1.0 with dt 0.5, its phases read 1.0
    // and the next frame's 1.5.
    time_.time += dt;
    if (!externalClock_)
        time_.realtime += dt;
    ++time_.frameCount;
}

void Engine::QueueDestroy(GameObject* object) {
    if (object->destroyPending_)
        return;
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

// Refuses the transform, which its object needs until the end. The component must already be
// attached.
void Engine::QueueDestroy(Component* component) {
    if (component->destroyPending_ || component == component->gameObject()->transform())
        return;
    component->destroyPending_ = true;
    componentDestroyQueue_.emplace_back(component);
}

void Engine::RunDeferredDestroys() {
    // Destroying may queue more (OnDestroy handlers); loop until quiet.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Swapped out first, since handlers may append to the member queue while this batch is
        // walked.
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        for (auto& ref : components)
            if (Component* c = ref.get())
                DestroyComponentNow(c);
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyQueue_);
        // An object queued together with one of its ancestors dies with the ancestor.
        for (auto& ref : objects)
            if (GameObject* o = ref.get())
                DestroyNow(o);
    }
}

void Engine::DestroyImmediate(GameObject* object) {
    DestroyNow(object);
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c))
        b->RunDestroy();
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end())
        list.erase(it);
}

void Engine::DestroyNow(GameObject* root) {
    // R with children A and B, and C under A, gives R, A, C, B, since children are pushed in
    // reverse. Handlers run in this order before any object is freed, then the objects go in the
    // opposite order.
    std::vector<GameObject*> subtree; // pre-order: parents before children
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyPending_ = true;
        subtree.push_back(g);
        const auto& kids = g->transform()->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    for (GameObject* g : subtree)
        for (size_t i = 0; i < g->components_.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(g->components_[i].get()))
                b->RunDestroy();
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* g = *it;
        // Children a handler added during teardown are cut loose and destroyed next.
        for (Transform* extra : std::vector<Transform*>(g->transform()->children()))
            if (std::find(subtree.begin(), subtree.end(), extra->gameObject()) == subtree.end())
                QueueDestroy(extra->gameObject());
        g->transform()->DetachFromParent();
        // The scene still owns a stray child, so it is listed as a root until the destroy queue
        // reaches it.
        for (Transform* extra : std::vector<Transform*>(g->transform()->children())) {
            extra->parent_ = nullptr;
            if (extra->gameObject()->scene())
                extra->gameObject()->scene()->AddRoot(extra->gameObject());
        }
        g->transform()->children_.clear();
        std::unique_ptr<GameObject> owned = g->scene() ? g->scene()->Release(g) : nullptr;
        owned.reset();
    }
}

double Time::time() {
    return Engine::current().time().time;
}
float Time::deltaTime() {
    return Engine::current().time().deltaTime;
}
double Time::realtimeSinceStartup() {
    return Engine::current().time().realtime;
}
uint64_t Time::frameCount() {
    return Engine::current().time().frameCount;
}

} // namespace engine
