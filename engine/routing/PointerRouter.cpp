/*
 * Turns presses and releases of the primary pointer into callbacks on the object a camera ray
 * hits. A press stores that object and the release is sent to the stored one, wherever the pointer
 * is by then; a click also needs the release to hit it. The UI is asked first, but its answer
 * holds back only the pointer-event callbacks, not the collider ones.
 */
#include "engine/routing/PointerRouter.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <vector>

namespace engine {

PointerRouter::PointerRouter(Engine& engine) {
    // The hook captures this, so the router must stay at its address while the engine can run the
    // phase.
    engine.AddHook(Engine::Phase::PointerRouting, [this] { Route(); });
}

void PointerRouter::ForEachBehaviour(GameObject* object, const std::function<void(Behaviour&)>& call) {
    // A snapshot: handlers may add components or destroy the object.
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : object->GetComponents<Behaviour>())
        targets.emplace_back(b);
    // Each Ref is resolved just before its call, so a behaviour that an earlier handler disabled
    // is skipped.
    for (auto& ref : targets)
        if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled())
            call(*b);
}

void PointerRouter::Route() {
    const Input& in = Input::current();
    const bool pressed = in.pointerPressedThisFrame();
    const bool released = in.pointerReleasedThisFrame();
    if (!pressed && !released && !in.pointerDown())
        return;
    const Vec2 position = in.pointerPosition();
    // Asked before the return below, so the UI also hears frames where the pointer is merely held;
    // those need no raycast.
    const bool overUi = ui_ ? ui_(pressed, released, in.pointerDown(), position) : false;
    if (!pressed && !released)
        return;

    Camera* cam = Camera::main();
    std::optional<RaycastHit> hit;
    if (cam)
        hit = Physics::Raycast(cam->ScreenPointToRay(position), maxDistance);
    GameObject* under = hit ? hit->gameObject() : nullptr;

    PointerEventData data;
    data.position = position;
    // On release this is still where the press began: pressed at (10, 10) and released at (40,
    // 10), the pointer travelled 30 pixels.
    data.pressPosition = pressed ? position : pressPosition_;
    if (hit) {
        data.worldPosition = hit->point;
        data.hasWorldPosition = true;
    }

    if (pressed) {
        pressPosition_ = position;
        pressedCollider_.Reset(under);
        // A press over the UI leaves this empty, so no pointer-up or click follows even if the
        // release is off the UI.
        pressedTarget_.Reset(overUi ? nullptr : under);
        if (under)
            ForEachBehaviour(under, [](Behaviour& b) { b.OnColliderDown(); });
        if (GameObject* target = pressedTarget_.get())
            ForEachBehaviour(target, [&](Behaviour& b) {
                if (b.receivesPointerEvents())
                    b.OnPointerDown(data);
            });
        return;
    }
    if (GameObject* pressedObject = pressedCollider_.get()) {
        ForEachBehaviour(pressedObject, [](Behaviour& b) { b.OnColliderUp(); });
        if (under == pressedObject)
            ForEachBehaviour(pressedObject, [](Behaviour& b) { b.OnColliderClick(); });
    }
    if (GameObject* target = pressedTarget_.get()) {
        ForEachBehaviour(target, [&](Behaviour& b) {
            if (b.receivesPointerEvents())
                b.OnPointerUp(data);
        });
        if (under == target && !overUi)
            ForEachBehaviour(target, [&](Behaviour& b) {
                if (b.receivesPointerEvents())
                    b.OnPointerClick(data);
            });
    }
    pressedCollider_.Reset();
    pressedTarget_.Reset();
}

} // namespace engine
