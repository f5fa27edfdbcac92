/*
 * Fills a hint record from a scene component, an item combination or a view id, then rates it
 * against the view the player is in. Each SetData overload sets every field but the score and
 * clears those its source does not use, so a record can be refilled. CalculateScore reads the
 * stored type, view and component, so it must run after SetData.
 */
#include "game/hints/Hint.h"

#include "engine/core/GameObject.h"
#include "game/components/Character.h"
#include "game/components/InventoryReactor.h"
#include "game/components/SceneServices.h"
#include "game/components/Touchable.h"
#include "game/core/GameServices.h"
#include "game/inventory/ItemCombination.h"

namespace {
bool Holds(const std::string& itemId) {
    return Services().inventory && Services().inventory->GetSlotPositionOfType(itemId) != -1;
}

bool IsTouchableOfKind(const BaseComponent* c, Touchable::TouchableType kind) {
    const auto* touchable = dynamic_cast<const Touchable*>(c);
    return touchable && touchable->touchableType == kind;
}
} // namespace

void Hint::SetData(BaseComponent* target, int ownerViewId) {
    viewId = ownerViewId;
    component = target;
    name = target ? target->gameObject()->name() : std::string();
    item1.clear();
    item2.clear();
    // The first match wins. A character becomes a GiveItem hint only while the player holds the
    // item it wants; otherwise it falls through to Touch.
    if (auto* touchable = dynamic_cast<Touchable*>(target);
        touchable && touchable->touchableType == Touchable::TouchableType::UseTarget) {
        hintType = HintType::UseItem;
        item1 = touchable->itemId;
    } else if (auto* reactor = dynamic_cast<InventoryReactor*>(target)) {
        hintType = HintType::InventoryReaction;
        item1 = reactor->itemId;
    } else if (auto* character = dynamic_cast<Character*>(target);
               character && !character->itemToGive.empty() && Holds(character->itemToGive)) {
        hintType = HintType::GiveItem;
        item1 = character->itemToGive;
    } else {
        hintType = HintType::Touch;
    }
}

void Hint::SetData(const ItemCombination& combination) {
    hintType = HintType::CombineItems;
    viewId = -1;
    component.Reset();
    item1 = combination.itemId1;
    item2 = combination.itemId2;
    name = "Combine " + item1 + item2;
}

void Hint::SetData(int targetViewId) {
    hintType = HintType::OpenView;
    viewId = targetViewId;
    component.Reset();
    item1.clear();
    item2.clear();
    name = "View " + std::to_string(targetViewId);
}

void Hint::CalculateScore(int currentViewId) {
    const bool inItsView = viewId == currentViewId;
    // A UseItem hint scores 10 - 2 + 10 = 18 in the open view and 8 elsewhere. A collectable of
    // type Touch ends at 17 - 20 = -3 in its view and 7 - 10 = -3 outside it, below the 5 of an
    // OpenView hint elsewhere.
    score = 10 - static_cast<int>(hintType) + (inItsView ? BONUS_VIEW_MATCH : 0);
    // Memories are worth collecting, but never the next thing to do.
    if (IsTouchableOfKind(component.get(), Touchable::TouchableType::Collectable))
        score -= inItsView ? BONUS_VIEW_MATCH + 10 : 10;
}
