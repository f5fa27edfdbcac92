/*
 * Passes events from the pile on to the piece beneath: plate 3 enables plate 2, plate 2 enables
 * plate 1, and plate 1 enables the helmet. The sender's componentId alone picks the step for a
 * plate, whatever the event type.
 */
#include "game/levels/level02/HelmetView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/components/BaseComponent.h"

namespace {
void Free(BaseComponent* next) {
    if (next)
        next->Enable(true, true);
}
} // namespace

void HelmetView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const ComponentEventValue&) {
    if (!component)
        return;
    const std::string& from = component->componentId;
    // The helmet must send Action before the tank is destroyed; its other events change nothing
    // here.
    if (from == PLATE_1_ID)
        Free(helmet.get());
    else if (from == PLATE_2_ID)
        Free(plate1.get());
    else if (from == PLATE_3_ID)
        Free(plate2.get());
    else if (from == HELMET_ID && evt == BaseComponent::ComponentEventType::Action && oxygenTank)
        engine::Destroy(oxygenTank.get());
}

void HelmetView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("plate1", plate1);
    v.Field("plate2", plate2);
    v.Field("helmet", helmet);
    v.Field("oxygenTank", oxygenTank);
}
