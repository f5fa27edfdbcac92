#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {

class Engine;
class Behaviour;
struct PointerEventData;

// Routes the primary pointer each frame: first to the UI, then to the collider under it
// (OnColliderDown/Up/Click, never blocked by UI), then to 3D event-system targets
// (OnPointerDown/Up/Click with the world hit point, blocked when the UI is under the pointer).
// Releases always go to what was pressed.
class PointerRouter {
public:
    explicit PointerRouter(Engine& engine);

    float maxDistance = 100;
    // The UI's part: told of every press, hold and release; answers whether the UI is under the
    // pointer (and so takes it).
    using UiHandler = std::function<bool(bool pressed, bool released, bool held, Vec2 position)>;
    void SetUiHandler(UiHandler handler) { ui_ = std::move(handler); }

private:
    void Route();
    static void ForEachBehaviour(GameObject* object, const std::function<void(Behaviour&)>& call);

    UiHandler ui_;
    Ref<GameObject> pressedCollider_;
    Ref<GameObject> pressedTarget_;
    Vec2 pressPosition_{0, 0};
};

} // namespace engine
