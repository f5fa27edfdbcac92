/*
 * Answers an Action event from a panel button by cross-fading the matching animator to its press
 * state. The button's place in BUTTON_IDS also selects the state and the animator, so the three
 * lists must keep the same order.
 */
#include "game/puzzles/ElevatorPanelView.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "game/components/BaseComponent.h"

#include <iterator>

void ElevatorPanelView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                              const ComponentEventValue&) {
    if (!component || evt != BaseComponent::ComponentEventType::Action)
        return;
    for (size_t i = 0; i < std::size(BUTTON_IDS); ++i)
        if (component->componentId == BUTTON_IDS[i]) {
            // A list shorter than the buttons, or an unset entry, yields null and the press plays
            // nothing.
            if (engine::Animator* animator = i < anims.size() ? anims[i].get() : nullptr)
                animator->CrossFade(PRESS_STATES[i], PRESS_FADE);
            return;
        }
}

void ElevatorPanelView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("anims", anims);
}
