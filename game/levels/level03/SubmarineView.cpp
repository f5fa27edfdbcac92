/*
 * Lets the player fit the engine from the submarine's own view. While the view is open, inventory
 * events decide through ShowTargets which targets can be touched. An Action from either engine
 * target mounts the part in the PropellerView directly, then opens that view after a delay.
 */
#include "game/levels/level03/SubmarineView.h"

#include "engine/assets/FieldVisitor.h"
#include "game/components/SceneServices.h"
#include "game/core/GameServices.h"
#include "game/levels/level03/PropellerView.h"
#include "game/world/Level.h"

void SubmarineView::Open() {
    View::Open();
    if (!subscribed_) {
        EventManager::OnInventoryEvent.Add(this, &SubmarineView::HandleInventoryEvent);
        subscribed_ = true;
    }
}

void SubmarineView::Close() {
    View::Close();
    if (subscribed_) {
        EventManager::OnInventoryEvent.Remove(this, &SubmarineView::HandleInventoryEvent);
        subscribed_ = false;
    }
}

// Enables at most one entry of the list: ShowTargets(false, 1) turns the base target off, entry 1
// on and the rest off. An index outside the list turns them all off.
void SubmarineView::ShowTargets(bool base, int only) {
    if (BaseComponent* target = subviewBaseTarget.get())
        target->Enable(base, true);
    for (int i = 0; i < static_cast<int>(subviewTargets.size()); ++i)
        if (BaseComponent* target = subviewTargets[static_cast<size_t>(i)].get())
            target->Enable(i == only, true);
}

void SubmarineView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
    using Inv = EventManager::InventoryEventType;
    const IItemInventory* items = Services().inventory.get();
    if (type == Inv::Drop) {
        // Dropping an item brings back the base target together with entry 2.
        ShowTargets(true, 2);
        return;
    }
    if (type != Inv::Select || !items)
        return;
    // An item that is neither form of the engine leaves the targets unchanged.
    const std::string picked = items->ItemIdOf(item);
    if (picked == engineItem)
        ShowTargets(false, 0);
    else if (picked == enginePropellerItem)
        ShowTargets(false, 1);
}

void SubmarineView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const ComponentEventValue& value) {
    View::ReceiveComponentEvent(component, evt, value);
    if (!component || evt != BaseComponent::ComponentEventType::Action)
        return;
    PropellerView* stern = propellerView.get();
    const std::string& from = component->componentId;
    if (from != ENGINE_TARGET && from != ENGINE_PROPELLER_TARGET)
        return;
    // The part is mounted before the stern view opens; its Init reads the placed flags and shows
    // the parts to match. Without a stern view the mounting is skipped, but the opening is still
    // scheduled.
    if (stern) {
        if (from == ENGINE_TARGET)
            stern->PutEngine();
        else
            stern->PutEngineCombined();
    }
    // The level is looked up when the delay ends, not now, and nothing opens if it is unset by
    // then.
    Invoke("OpenPropellerView", PROPELLER_VIEW_DELAY, [this] {
        if (Level* owner = level.get())
            owner->OpenView(propellerViewId, false);
    });
}

void SubmarineView::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("propellerViewId", propellerViewId);
    v.Field("engineItem", engineItem);
    v.Field("enginePropellerItem", enginePropellerItem);
    v.Field("subviewBaseTarget", subviewBaseTarget);
    v.Field("subviewTargets", subviewTargets);
    v.Field("propellerView", propellerView);
}
