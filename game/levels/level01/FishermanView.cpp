/*
 * Makes the fisherman available once the key item has been given, and on closing tells his
 * animator that the interaction is over. Both steps look him up through Fisherman and are passed
 * over when he is not found.
 */
#include "game/levels/level01/FishermanView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/levels/level01/ComponentById.h"
#include "game/levels/level01/Level1.h"

BaseComponent* FishermanView::Fisherman() const {
    return ComponentById(*this, Level1::FISHERMAN_ID);
}

void FishermanView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const ComponentEventValue&) {
    // The event type matters: other events from the key item change nothing here.
    if (component && component->componentId == KEY_ITEM_ID && evt == BaseComponent::ComponentEventType::Give)
        if (BaseComponent* fisherman = Fisherman())
            fisherman->Enable(true, true);
}

void FishermanView::Close() {
    View::Close();
    if (BaseComponent* fisherman = Fisherman())
        if (auto* figure = fisherman->gameObject()->GetComponentInChildren<engine::Animator>(true))
            figure->SetBool("interacting", false);
}
