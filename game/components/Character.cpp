/*
 * Gives scene characters their speech, their wish for one inventory item and the hint that goes
 * with it. A tap leads to Interact, which subclasses may override, while Give compares the wanted
 * item with the selected one. Both update hintEnabled before they dispatch, because a dispatch
 * ends by notifying the level's hint tracking.
 */
#include "game/components/Character.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/components/Floatable.h"
#include "game/components/GameSound.h"
#include "game/components/SceneServices.h"
#include "game/core/GameServices.h"
#include "game/text/Language.h"

namespace {
constexpr float REVEAL_DELAY = 0.5f;
constexpr float GIVE_SOUND_DELAY = 0.8f;
} // namespace

void Character::Init() {
    EventManager::OnInventoryEvent.Add(this, &Character::HandleInventoryEvent);
    subscribed_ = true;
}

void Character::OnDestroy() {
    // Init runs only at start-up, so an object destroyed before that has no subscription to
    // remove.
    if (subscribed_)
        EventManager::OnInventoryEvent.Remove(this, &Character::HandleInventoryEvent);
}

void Character::OnColliderDown() {
    if (IsPointerOverUI())
        return;
    Interact();
}

void Character::Interact() {
    Say();
    // The hint is on only while the item is still wanted and the player already holds it.
    hintEnabled = !gotItem && HasWantedItem();
    DispatchEvent(ComponentEventType::Action);
    PlayGameSound("Click", 0.8f, true);
}

bool Character::Give(const std::string& itemId) {
    // A non-empty id replaces the wanted item for good, even when the check below then fails.
    if (!itemId.empty())
        itemToGive = itemId;
    // Holding the item is not enough here: it must be the selected one.
    if (!Services().inventory || Services().inventory->GetSelectedItemType() != itemToGive)
        return false;
    gotItem = true;
    if (disableHintOnGiveItem)
        hintEnabled = false;
    DispatchEvent(ComponentEventType::Give);
    NotifyHintTracking();
    Invoke("GiveObject", GIVE_SOUND_DELAY, [] { PlayGameSound("GiveObject", 0.6f, true); });
    return true;
}

void Character::SetState(int s) {
    state = s;
    if (disableHintOnGiveItem)
        hintEnabled = !gotItem;
}

void Character::Say() {
    // The state number is appended to the id to form the text key, so an id of "Boy" in state 2
    // looks up "Boy2". A key without text shows nothing.
    const std::string text = Language::GetText(componentId + std::to_string(state));
    if (text != Language::NULL_TEXT && Services().hudFeedback)
        Services().hudFeedback->DisplayMessage(text, 0, gameObject());
}

bool Character::HasWantedItem() const {
    return Services().inventory && Services().inventory->GetSlotPositionOfType(itemToGive) != -1;
}

void Character::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
    // Collecting the wanted item can only switch the hint on; other events leave it unchanged.
    if (type == EventManager::InventoryEventType::Collect && shouldEnableHintOnItemCollect &&
        Services().inventory && Services().inventory->ItemIdOf(item) == itemToGive)
        hintEnabled = true;
}

void Character::Float(BaseComponent* target) {
    if (!target)
        return;
    if (auto* floatable = target->gameObject()->GetComponent<Floatable>())
        floatable->Activate(REVEAL_DELAY);
}

// Wakes an inactive target before floating it. The target's collider gate is opened only if enable
// is set.
void Character::Reveal(BaseComponent* target, bool enable) {
    if (!target)
        return;
    if (!target->gameObject()->activeSelf())
        target->gameObject()->SetActive(true);
    Float(target);
    if (enable)
        target->Enable(true, true);
}

engine::Animator* Character::animator() const {
    return gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void Character::Reflect(engine::FieldVisitor& v) {
    BaseComponent::Reflect(v);
    v.Field("disableHintOnGiveItem", disableHintOnGiveItem);
    v.Field("state", state);
    v.Field("itemToGive", itemToGive);
    v.Field("gotItem", gotItem);
    v.Field("shouldEnableHintOnItemCollect", shouldEnableHintOnItemCollect);
}
