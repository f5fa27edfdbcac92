#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {
class Collider;
}
class IComponentEventReceiver;

// What a component event carries: nothing, the component's value, a 3-vector (the drag area's
// drag amount) or a string (the item used on a tap target, possibly empty).
using ComponentEventValue = std::variant<std::monostate, float, engine::Vec3, std::string>;

// The base of every scene object the player taps, drags, turns or walks into.  It owns the
// collider gate (the collider is on exactly while isEnabled and isActivated are both true), the
// normalised progress and scalar value of moving components, the componentId by which receivers
// tell components apart, and the dispatch of events to the listeners' receivers followed by the
// level's hint tracking.
class BaseComponent : public engine::Behaviour {
public:
    enum class ComponentEventType {
        Start = 0,
        Stop = 1,
        Update = 2,
        Snap = 3,
        Action = 4,
        Enter = 5,
        Exit = 6,
        Give = 7
    };

    // A receiver found on a listener object; reads empty once that object is gone.
    struct ListenerScript {
        engine::Ref<engine::Component> owner;
        IComponentEventReceiver* receiver = nullptr;
        IComponentEventReceiver* get() const { return owner ? receiver : nullptr; }
    };

    std::vector<ListenerScript> listenerScripts;
    std::vector<engine::Ref<engine::GameObject>> listeners;
    bool isEnabled = true;
    bool isActivated = true;
    bool doUpdate = true;
    bool hasHint = true;
    bool hintEnabled = true;
    engine::Ref<engine::Collider> collider;
    float progress = 0;
    float currentProgress = 0;
    float value = 0;
    float minValue = 0;
    float maxValue = 100;
    std::string componentId;

    void Enable(bool flag, bool keepUpdating = true);
    void Activate(bool flag);
    // Disables the component and removes its object: at once, or after a 0.2 s fade.
    void Kill(bool instant);

    virtual void OnEnabled(bool /*flag*/) {}
    virtual void Init() {}
    virtual void Finish() {}

    // Gives an empty componentId the object's name.  Runs when the object wakes, and before any
    // switch or view touches the component, so ids compare right before start-up.
    void ApplyDefaultId();
    // The listener receivers have been collected (start-up has run); events before are lost.
    bool isStarted() const { return started_; }

    // Start-up runs in Start and ends with Init; subclasses set themselves up in Init, and call
    // the base first if they override Awake or Start.
    void Awake() override;
    void Start() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "BaseComponent"; }

protected:
    void DispatchEvent(ComponentEventType type);
    void DispatchEvent(ComponentEventType type, const engine::Vec3& payload);
    void DispatchEvent(ComponentEventType type, const std::string& payload);
    // Tells the current level's hint tracking about this component; never fails.
    void NotifyHintTracking();
    // True when a press should be ignored because the pointer is over the on-screen UI.
    static bool IsPointerOverUI();
    void ApplyColliderGate();

private:
    template <class MakePayload> void Dispatch(ComponentEventType type, MakePayload makePayload);
    void BuildListenerScripts();

    bool started_ = false;
};
