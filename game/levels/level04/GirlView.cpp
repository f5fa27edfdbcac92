/*
 * Waits for the Action event of the hair stick, then enables the girl's character again and puts
 * it in state 2; events of other types or components change nothing.
 */
#include "game/levels/level04/GirlView.h"

#include "engine/assets/FieldVisitor.h"
#include "game/components/Character.h"

void GirlView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                     const ComponentEventValue&) {
    if (!component || evt != BaseComponent::ComponentEventType::Action ||
        component->componentId != HAIR_STICK_ID)
        return;
    if (Character* character = girl.get()) {
        character->Enable(true, true);
        character->SetState(AFTER_THE_TRADE);
    }
}

void GirlView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("girl", girl);
}
