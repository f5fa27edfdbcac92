#include "game/hints/HintArrow.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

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
    const engine::Vec2 screen(static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()));
    const engine::Vec2 size = ScreenSize();
    // A UI element is pointed at from above its top edge, or from below its bottom edge when the
    // arrow would not fit above it; a scene point from above, unless that leaves the screen.
    engine::Vec2 tip;
    engine::Vec2 tipBelow;
    if (const auto* element = targetIsUI ? engine::RectTransform::From(object->transform()) : nullptr) {
        const engine::Rect r = element->worldRect();
        tip = OntoScreen(engine::Vec2(r.center().x, r.max().y), false);
        tipBelow = OntoScreen(engine::Vec2(r.center().x, r.min().y), false);
    } else {
        const engine::Vec3 position = object->transform()->position();
        tip = targetIsUI ? OntoScreen(engine::Vec2(position), false) : ScreenPlace(position);
        tipBelow = tip;
    }
    const bool fromBelow = size.y > 0 && tip.y + size.y > screen.y;
    engine::Vec2 place = fromBelow ? tipBelow : tip;
    if (size.x > 0 && screen.x > size.x)
        place.x = std::clamp(place.x, size.x * 0.5f, screen.x - size.x * 0.5f);
    transform()->SetPosition(engine::Vec3(place, 0));
    transform()->SetEulerAngles(engine::Vec3(0, 0, fromBelow ? 180.0f : 0.0f));
}

engine::Vec2 HintArrow::ScreenSize() const {
    const auto* own = engine::RectTransform::From(transform());
    if (!own)
        return engine::Vec2(0);
    const engine::RectTransform::ScreenPlacement placement = own->screenPlacement();
    return engine::Vec2(placement.rect.width, placement.rect.height);
}
