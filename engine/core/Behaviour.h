#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Routine;
class RoutineHandle;

// What the event system tells a behaviour about a pointer on its UI element or 3D target.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0, 0}; // screen pixels, origin bottom-left
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};
    Vec3 worldPosition{0, 0, 0}; // hit point for 3D targets
    bool hasWorldPosition = false;
};

// A component with a lifecycle, driven by the frame loop.  Order per object:
// Awake (once, when first active) -> OnEnable -> Start (once, before its first Update) ->
// Update/LateUpdate every frame while enabled -> OnDisable -> OnDestroy.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy of a live scene.
    bool isActiveAndEnabled() const { return enabledNow_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Presses on this object's collider, routed from the main camera; not blocked by UI.
    virtual void OnColliderDown() {}
    virtual void OnColliderUp() {}
    virtual void OnColliderClick() {} // released over the collider that was pressed

    // Event-system pointer events on UI elements and on 3D targets (blocked by UI in front).
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // True when this behaviour wants event-system pointer events at all (UI elements, 3D targets).
    virtual bool receivesPointerEvents() const { return false; }

    // Delayed calls by name.  They keep running while the object is inactive and die with it.
    // Several calls may share a name; CancelInvoke(name) removes them all.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float interval, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Timed routines.  They stop when the object becomes inactive or is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class Engine;
    friend class ObjectBuilder;
    void RefreshState();
    void RunDestroy();

    bool enabled_ = true;
    bool enabledNow_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    size_t registryIndex_ = SIZE_MAX;
};

} // namespace engine
