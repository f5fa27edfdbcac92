/*
 * Moves a behaviour through its lifecycle by comparing the state it should have with the state
 * last reported to it. RefreshState makes that comparison whenever something relevant changes, and
 * RunDestroy ends the life. Delayed calls and routines are passed to the engine's scheduler with
 * this object as owner, so they can be dropped together.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Behaviour::~Behaviour() {
    // The engine may already be gone when this runs.
    if (Engine* e = Engine::currentOrNull()) {
        e->scheduler().ForgetOwner(this);
        e->Unregister(this);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    RefreshState();
}

void Behaviour::RefreshState() {
    GameObject* go = gameObject();
    if (!go || destroyed_)
        return;
    // While the object is not live, SetEnabled only stores the flag.
    const bool objectActive = go->isLive() && go->activeInHierarchy();
    if (objectActive && !awoken_) {
        awoken_ = true;
        Awake();
        if (destroyed_)
            return;
    }
    // Read afresh, because Awake may have disabled or deactivated the object.
    const bool shouldRun = enabled_ && go->isLive() && go->activeInHierarchy() && !go->isDestroyPending();
    if (shouldRun && !enabledNow_) {
        // Set before the callback, so a nested RefreshState from OnEnable does not call it twice.
        enabledNow_ = true;
        if (!started_ && !startQueued_) {
            startQueued_ = true;
            Engine::current().QueueStart(this);
        }
        OnEnable();
    } else if (!shouldRun && enabledNow_) {
        enabledNow_ = false;
        OnDisable();
    }
    // Depends on the object alone: disabling just the behaviour leaves its routines running.
    if (!(go->isLive() && go->activeInHierarchy()))
        Engine::current().scheduler().StopRoutines(this);
}

void Behaviour::RunDestroy() {
    if (destroyed_)
        return;
    if (enabledNow_) {
        enabledNow_ = false;
        OnDisable();
    }
    destroyed_ = true;
    // Comes after OnDisable, so calls scheduled there are dropped too.
    Engine::current().scheduler().ForgetOwner(this);
    // An object that was never active gets no OnDestroy.
    if (awoken_)
        OnDestroy();
}

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> call) {
    Engine::current().scheduler().Invoke(this, name, delay, -1, std::move(call));
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float interval,
                                std::function<void()> call) {
    Engine::current().scheduler().Invoke(this, name, delay, interval, std::move(call));
}

void Behaviour::CancelInvoke(const std::string& name) {
    Engine::current().scheduler().CancelInvoke(this, name);
}

void Behaviour::CancelInvoke() {
    Engine::current().scheduler().CancelInvokes(this);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return Engine::current().scheduler().IsInvoking(this, name);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    GameObject* go = gameObject();
    if (!go || !go->isLive() || !go->activeInHierarchy() || destroyed_)
        return {};
    return Engine::current().scheduler().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    Engine::current().scheduler().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    Engine::current().scheduler().StopRoutines(this);
}

} // namespace engine
