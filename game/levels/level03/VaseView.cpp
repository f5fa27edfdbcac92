/*
 * Handles taps on the two vases. The event handler maps a target's id to a vase index and the
 * object hidden there, and Break swaps the whole model for the shards and reveals that object. The
 * broken flags and their count live as long as the view and decide when the hammer leaves the
 * inventory.
 */
#include "game/levels/level03/VaseView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/components/GameSound.h"
#include "game/components/SceneServices.h"
#include "game/core/GameServices.h"

void VaseView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                     const ComponentEventValue& value) {
    View::ReceiveComponentEvent(component, evt, value);
    if (!component || evt != BaseComponent::ComponentEventType::Action)
        return;
    if (component->componentId == FIRST_VASE)
        Break(0, photo.get());
    else if (component->componentId == SECOND_VASE)
        Break(1, wrench.get());
}

void VaseView::Break(size_t vase, BaseComponent* inside) {
    // A repeated tap must not raise the count: two hits on vase 0 would otherwise make it 2 and
    // take the hammer while vase 1 is still whole. The index must be 0 or 1, the size of broken_.
    if (broken_[vase])
        return;
    broken_[vase] = true;
    ++brokenCount_;
    if (vase < wholeVases.size() && wholeVases[vase])
        wholeVases[vase]->SetActive(false);
    if (vase < brokenVases.size() && brokenVases[vase])
        brokenVases[vase]->SetActive(true);
    PlayGameSound("stoneImpact", 0.6f, true);
    if (inside) {
        inside->gameObject()->SetActive(true);
        inside->Enable(true, true);
    }
    // The hammer stays for the other vase until both are broken.
    if (brokenCount_ == 2)
        if (IItemInventory* items = Services().inventory.get())
            items->RemoveItemOfType(HAMMER_ITEM);
}

void VaseView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("photo", photo);
    v.Field("wrench", wrench);
    v.Field("wholeVases", wholeVases);
    v.Field("brokenVases", brokenVases);
}
