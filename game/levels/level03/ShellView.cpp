/*
 * Switches the giant shell between two touch targets: the lid, which takes the crowbar, and a tap
 * target that makes the closed shell twitch. Open and each inventory event pass the selection to
 * ArmFor, which enables one and disables the other. Action events then lead to OpenShell, Twitch
 * or the pearl's jump. Once opened_ is set, arming stops for good and the contents are revealed
 * after a short delay.
 */
#include "game/levels/level03/ShellView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/components/SceneServices.h"
#include "game/components/Touchable.h"
#include "game/core/GameServices.h"
#include "game/player/Jump.h"

void ShellView::Open() {
    View::Open();
    if (!subscribed_) {
        EventManager::OnInventoryEvent.Add(this, &ShellView::HandleInventoryEvent);
        subscribed_ = true;
    }
    // Selections made while the view was closed sent no event here, so the current one is read on
    // opening.
    const IItemInventory* items = Services().inventory.get();
    ArmFor(items ? items->GetSelectedItemType() : std::string("none"));
}

void ShellView::Close() {
    View::Close();
    if (subscribed_) {
        EventManager::OnInventoryEvent.Remove(this, &ShellView::HandleInventoryEvent);
        subscribed_ = false;
    }
}

void ShellView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
    const IItemInventory* items = Services().inventory.get();
    // Any event other than selecting the crowbar, such as dropping it or picking another item,
    // gives the shell back to the tap target.
    const bool crowbar =
        type == EventManager::InventoryEventType::Select && items && items->ItemIdOf(item) == CROWBAR_ITEM;
    ArmFor(crowbar ? CROWBAR_ITEM : "none");
}

void ShellView::ArmFor(const std::string& selected) {
    if (opened_)
        return;
    const bool crowbar = selected == CROWBAR_ITEM;
    if (Touchable* lid = shellTop.get())
        lid->Enable(crowbar, true);
    if (Touchable* react = shellTapReactTarget.get())
        react->Enable(!crowbar, true);
}

void ShellView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                      const ComponentEventValue& value) {
    View::ReceiveComponentEvent(component, evt, value);
    if (!component || evt != BaseComponent::ComponentEventType::Action)
        return;
    // The lid's type is checked as well as its identity, so its Action opens the shell only while
    // it is a use target.
    if (component == shellTop.get() && shellTop->touchableType == Touchable::TouchableType::UseTarget)
        OpenShell();
    else if (component == shellTapReactTarget.get() && !isShellBusy && !opened_)
        Twitch();
    else if (component->componentId == PEARL) {
        if (BaseComponent* picture = photo.get()) {
            picture->gameObject()->SetActive(true);
            picture->Enable(true, true);
        }
        if (Jump* hop = pearlJump.get())
            hop->DoJump();
    }
}

void ShellView::OpenShell() {
    if (opened_)
        return;
    engine::Log::Info("Opening shell...");
    // Set before the tween starts: the turn is relative, so a second call would add another 90 to
    // the lid.
    opened_ = true;
    if (Touchable* lid = shellTop.get())
        engine::Tween::RotateBy(lid->transform(), {0, OPEN_TURN, 0}, OPEN_TIME)
            .SetEase(engine::Ease::OutBack);
    // The contents appear at 0.3, while the lid is still in its turn of 2.
    Invoke("ShowShellContents", CONTENTS_AFTER, [this] {
        for (BaseComponent* inside : {bolt.get(), pearl.get()})
            if (inside) {
                inside->gameObject()->SetActive(true);
                inside->Enable(true, true);
            }
        if (Touchable* react = shellTapReactTarget.get())
            react->Kill(true);
        // With the reference cleared, later get() calls return null and the tap target can't be
        // matched or enabled again.
        shellTapReactTarget.Reset();
    });
}

void ShellView::Twitch() {
    engine::Log::Info("Reacting on tap...");
    Touchable* lid = shellTop.get();
    // Leaves before the busy flag is set, since only the end of the second tween clears it.
    if (!lid)
        return;
    isShellBusy = true;
    engine::Ref<ShellView> self(this);
    engine::Tween::RotateBy(lid->transform(), {0, TWITCH_TURN, 0}, TWITCH_TIME)
        .SetEase(engine::Ease::OutCubic);
    // Waits for the first turn to end, then takes the same 5 back, so the lid rests where it began
    // after 1.0 in all. Taps in between are ignored through isShellBusy.
    engine::Tween::RotateBy(lid->transform(), {0, -TWITCH_TURN, 0}, TWITCH_TIME)
        .SetDelay(TWITCH_TIME)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self] {
            if (ShellView* view = self.get())
                view->isShellBusy = false;
        });
}

void ShellView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("shellTop", shellTop);
    v.Field("shellTapReactTarget", shellTapReactTarget);
    v.Field("bolt", bolt);
    v.Field("pearl", pearl);
    v.Field("photo", photo);
    v.Field("pearlJump", pearlJump);
}
