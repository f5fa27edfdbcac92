/*
 * Turns the sheets' snap events into a fixed sequence: the first sheet must be fully aside before
 * the second is switched on, and each is switched off once it is there.
 */
#include "game/levels/level05/PapersView.h"

#include "engine/assets/FieldVisitor.h"
#include "game/components/Slider.h"
#include "game/world/Level.h"

void PapersView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                       const ComponentEventValue& value) {
    View::ReceiveComponentEvent(component, evt, value);
    // A sheet that snaps anywhere short of its end, say back to 0, changes nothing and can be slid
    // again. The null test also keeps an empty paper reference from matching below.
    if (!component || evt != BaseComponent::ComponentEventType::Snap || component->progress < 1)
        return;
    Level* owner = level.get();
    Slider* first = paper1.get();
    Slider* second = paper2.get();
    if (component == first) {
        first->Enable(false, true);
        if (owner)
            owner->EnableHint(first, false);
        if (second) {
            second->Enable(true, true);
            if (owner)
                owner->EnableHint(second, true);
        }
    } else if (component == second) {
        second->Enable(false, true);
        if (owner)
            owner->EnableHint(second, false);
    }
}

void PapersView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("paper1", paper1);
    v.Field("paper2", paper2);
}
