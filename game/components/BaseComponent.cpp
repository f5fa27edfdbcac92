#include "game/components/BaseComponent.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/components/IComponentEventReceiver.h"
#include "game/components/PointerOverUi.h"
#include "game/core/GameServices.h"
#include "game/core/ILevel.h"
#include "game/core/Settings.h"

namespace {
constexpr float KILL_FADE_TIME = 0.2f;
}

void BaseComponent::Enable(bool flag, bool keepUpdating) {
    ApplyDefaultId();
    isEnabled = flag;
    doUpdate = keepUpdating;
    ApplyColliderGate();
    OnEnabled(isEnabled);
}

void BaseComponent::Activate(bool flag) {
    ApplyDefaultId();
    isActivated = flag;
    ApplyColliderGate();
}

void BaseComponent::ApplyColliderGate() {
    // Levels and views switch components while a freshly loaded chapter initialises, before the
    // components have started; the collider the scene gave them is switched already, and
    // start-up applies the gate again.
    if (!collider && !started_ && gameObject())
        collider.Reset(gameObject()->GetComponent<engine::Collider>());
    if (collider)
        collider->SetEnabled(isActivated && isEnabled);
}

void BaseComponent::Kill(bool instant) {
    Enable(false, true);
    engine::GameObject* object = gameObject();
    if (instant) {
        engine::Destroy(object);
        return;
    }
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        // Nothing to fade: the object still goes, after the same delay.
        engine::Tween::DelayedCall(object, KILL_FADE_TIME, [object] { engine::Destroy(object); });
        return;
    }
    if (Settings::instance && !Settings::instance->fadeMaterial.empty())
        if (auto fadeMaterial = engine::MaterialLibrary::Global().Find(Settings::instance->fadeMaterial)) {
            // The fade material brings transparency; the object keeps its own look while it fades.
            fadeMaterial->colour = renderer->material.colour;
            fadeMaterial->texture = renderer->material.texture;
            renderer->material = *fadeMaterial;
        }
    if (renderer->material.blend == engine::draw::Blend::Opaque)
        renderer->material.blend = engine::draw::Blend::Alpha;
    engine::Tween::To<float>(
        renderer, [renderer] { return renderer->material.colour.w; },
        [renderer](float a) { renderer->material.colour.w = a; }, 0.0f, KILL_FADE_TIME)
        .OnComplete([object] { engine::Destroy(object); });
}

void BaseComponent::ApplyDefaultId() {
    if (componentId.empty() && gameObject())
        componentId = gameObject()->name();
}

void BaseComponent::Awake() {
    ApplyDefaultId();
}

void BaseComponent::Start() {
    collider.Reset(gameObject()->GetComponent<engine::Collider>());
    if (!collider)
        collider.Reset(gameObject()->AddComponent<engine::BoxCollider>());
    ApplyColliderGate();
    BuildListenerScripts();
    ApplyDefaultId();
    started_ = true;
    Init();
}

void BaseComponent::BuildListenerScripts() {
    listenerScripts.assign(listeners.size(), {});
    for (size_t i = 0; i < listeners.size(); ++i) {
        if (!listeners[i])
            continue;
        for (const auto& c : listeners[i]->components())
            if (auto* receiver = dynamic_cast<IComponentEventReceiver*>(c.get())) {
                listenerScripts[i] = {c.get(), receiver};
                break;
            }
    }
}

template <class MakePayload> void BaseComponent::Dispatch(ComponentEventType type, MakePayload makePayload) {
    if (!started_)
        return;
    // Index loop over a copy: a receiver may change this component, even kill it (the object
    // stays until the end of the frame), and later receivers still get the event.
    const std::vector<ListenerScript> receivers = listenerScripts;
    for (const ListenerScript& entry : receivers)
        if (IComponentEventReceiver* receiver = entry.get())
            receiver->ReceiveComponentEvent(this, type, makePayload());
    // Update events can come every frame; hint tracking only cares about the others.
    if (type != ComponentEventType::Update)
        NotifyHintTracking();
}

void BaseComponent::DispatchEvent(ComponentEventType type) {
    Dispatch(type, [this] { return ComponentEventValue(value); });
}

void BaseComponent::DispatchEvent(ComponentEventType type, const engine::Vec3& payload) {
    Dispatch(type, [&payload] { return ComponentEventValue(payload); });
}

void BaseComponent::DispatchEvent(ComponentEventType type, const std::string& payload) {
    Dispatch(type, [&payload] { return ComponentEventValue(payload); });
}

void BaseComponent::NotifyHintTracking() {
    if (ILevel* level = Services().level.get())
        level->HintEvent(this);
}

bool BaseComponent::IsPointerOverUI() {
    return IsPointerOverUi();
}

void BaseComponent::Reflect(engine::FieldVisitor& v) {
    v.Field("listeners", listeners);
    v.Field("isEnabled", isEnabled);
    v.Field("isActivated", isActivated);
    v.Field("doUpdate", doUpdate);
    v.Field("hasHint", hasHint);
    v.Field("hintEnabled", hintEnabled);
    v.Field("progress", progress);
    v.Field("currentProgress", currentProgress);
    v.Field("value", value);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    v.Field("componentId", componentId);
}
