/*
 * Opens the box in two stages, driven by Action events. The bar's pickup target springs the lid,
 * and the end of that turn enables the target for opening it. The chest's own target then turns
 * the lid the rest of the way and enables the contents. Both stages go through TurnLid.
 */
#include "game/levels/level04/BoxView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/BaseComponent.h"
#include "game/levels/level04/Level4.h"

void BoxView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                    const ComponentEventValue&) {
    if (!component || evt != BaseComponent::ComponentEventType::Action)
        return;
    engine::Ref<BoxView> self(this);
    if (component->componentId == Level4::WOODEN_BAR_PICKUP_TARGET) {
        TurnLid(LID_SPRING, LID_SPRING_TIME, [self] {
            if (BoxView* view = self.get(); view && view->openRedBox)
                view->openRedBox->Enable(true, true);
        });
    } else if (component->componentId == Level4::CHEST_OPEN_TARGET) {
        // The turn is relative to the sprung lid: 8 degrees from the spring plus 82 here make 90.
        // The items are enabled at once, not after the two seconds.
        TurnLid(LID_OPEN, LID_OPEN_TIME, nullptr);
        for (auto& item : boxItems)
            if (item)
                item->Enable(true, true);
    }
}

void BoxView::TurnLid(float degrees, float time, std::function<void()> done) {
    engine::GameObject* lid = redBoxTop.get();
    // Without a lid object the follow-up still runs, so the box can be opened all the same.
    if (!lid) {
        if (done)
            done();
        return;
    }
    auto turn =
        engine::Tween::RotateBy(lid->transform(), {degrees, 0, 0}, time).SetEase(engine::Ease::OutBack);
    if (done)
        turn.OnComplete(std::move(done));
}

void BoxView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("redBoxTop", redBoxTop);
    v.Field("openRedBox", openRedBox);
    v.Field("boxItems", boxItems);
}
