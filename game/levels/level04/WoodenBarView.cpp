/*
 * Waits for the Action event of the wooden bar's target, then shows the bar and lets it fall from
 * a little above its scene position, with an impact sound when the tween ends.
 */
#include "game/levels/level04/WoodenBarView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/BaseComponent.h"
#include "game/components/GameSound.h"
#include "game/levels/level04/Level4.h"

void WoodenBarView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const ComponentEventValue&) {
    engine::GameObject* bar = planksObj.get();
    if (!component || !bar || evt != BaseComponent::ComponentEventType::Action ||
        component->componentId != Level4::WOODEN_BAR_TARGET)
        return;
    bar->SetActive(true);
    engine::Transform* t = bar->transform();
    // The scene position is the resting place, so it is read before the lift: resting at 1, the
    // bar starts at 1.2 and falls back to 1.
    const float restY = t->position().y;
    engine::Vec3 raised = t->position();
    raised.y += DROP_HEIGHT;
    t->SetPosition(raised);
    engine::Tween::MoveY(t, restY, DROP_TIME).SetEase(engine::Ease::OutCubic).OnComplete([] {
        PlayGameSound("woodImpact3", 0.7f, false);
    });
}

void WoodenBarView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("planksObj", planksObj);
}
