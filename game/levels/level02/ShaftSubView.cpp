/*
 * Drops the gem into the cap when an event comes from the component with GEM_TARGET_ID: the gem's
 * object is activated, raised by GEM_LIFT and tweened back down, with the knock played as it
 * lands.
 */
#include "game/levels/level02/ShaftSubView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/BaseComponent.h"
#include "game/components/GameSound.h"

namespace {
constexpr float GEM_LIFT = 0.02f;
constexpr float GEM_DROP_TIME = 0.6f;
} // namespace

void ShaftSubView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType,
                                         const ComponentEventValue&) {
    engine::GameObject* stone = gem.get();
    if (!component || component->componentId != GEM_TARGET_ID || !stone)
        return;
    stone->SetActive(true);
    engine::Transform* t = stone->transform();
    // The seat is read before the lift, so the tween ends where the gem stood in the cap.
    const engine::Vec3 seat = t->localPosition();
    t->SetLocalPosition(seat + engine::Vec3(0, GEM_LIFT, 0));
    engine::Tween::MoveLocal(t, seat, GEM_DROP_TIME).SetEase(engine::Ease::OutCubic).OnComplete([] {
        PlayGameSound("stoneImpact2", 1, false);
    });
}

void ShaftSubView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("gem", gem);
}
