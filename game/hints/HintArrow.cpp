#include "game/hints/HintArrow.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace {
// Moves a point outside the screen, or behind the camera, onto the screen edge in its direction.
engine::Vec2 OntoScreen(engine::Vec2 p, bool behind) {
    const engine::Vec2 size(static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height()));
    const engine::Vec2 centre = size * 0.5f;
    engine::Vec2 offset = p - centre;
    if (behind) {
        // Projection through a point behind the camera mirrors it about the centre; its true
        // direction is the opposite one, and it is never inside the screen.
        offset = -offset;
        if (std::abs(offset.x) < 1e-3f && std::abs(offset.y) < 1e-3f)
            offset = engine::Vec2(0, -1);
        const float reach = std::min(offset.x != 0 ? centre.x / std::abs(offset.x) : INFINITY,
                                     offset.y != 0 ? centre.y / std::abs(offset.y) : INFINITY);
        offset *= reach;
    }
    const engine::Vec2 placed = centre + offset;
    return engine::Vec2(std::clamp(placed.x, 0.0f, size.x), std::clamp(placed.y, 0.0f, size.y));
}
} // namespace

engine::Vec2 HintArrow::ScreenPlace(const engine::Vec3& world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return OntoScreen(engine::Vec2(world), false);
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    return OntoScreen(engine::Vec2(screen), screen.z < 0);
}

void HintArrow::Show(engine::GameObject* newTarget, bool isUI) {
    target = newTarget;
    targetIsUI = isUI;
    active = true;
    Place();
}

void HintArrow::Hide() {
    target.Reset();
    active = false;
}

void HintArrow::Activate(bool flag) {
    active = flag;
    if (!flag)
        transform()->SetPosition(HIDDEN_POSITION);
}

void HintArrow::LateUpdate() {
    if (active)
        Place();
}

void HintArrow::Place() {
    engine::GameObject* object = target.get();
    if (!object)
        return;
    const engine::Vec3 position = object->transform()->position();
    const engine::Vec2 place = targetIsUI ? OntoScreen(engine::Vec2(position), false) : ScreenPlace(position);
    transform()->SetPosition(engine::Vec3(place, 0));
}
