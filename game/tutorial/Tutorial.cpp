// Start-up, the walking rule, the zoom hand-over and the small helpers the parts share.
#include "game/tutorial/Tutorial.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/components/BaseComponent.h"
#include "game/components/Character.h"
#include "game/components/Puzzle.h"
#include "game/hints/AttractAttention.h"
#include "game/interaction/Interactable.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryItem.h"
#include "game/player/GameCamera.h"
#include "game/player/PlayerMovement.h"
#include "game/text/TextBox.h"
#include "game/tutorial/TutorialTables.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/LevelUI.h"
#include "game/world/Level.h"

// Prepares the tutorial without starting it: active is not touched here, and until StartTutorial
// sets it the handlers return at once and CanWalk refuses everything.
void Tutorial::Init(Level* owner, TextBox* textBox) {
    level = owner;
    box = textBox;
    state = START_STEP;
    if (TextBox* b = box.get())
        b->Init();
    if (Character* f = fisherman.get())
        f->Enable(false);
    // Removing first keeps a repeated Init from leaving two sets of handlers on the channels.
    Subscribe(false);
    Subscribe(true);
    if (LevelUI* hud = LevelUI::instance.get(); hud && hud->backButton) {
        engine::GameObject* button = hud->backButton.get();
        AttractAttention* cue = button->GetComponent<AttractAttention>();
        // A cue already on the button is reused, so a second Init does not stack another one on
        // it.
        backButtonAttention = cue ? cue : button->AddComponent<AttractAttention>();
        backButtonAttention->Init();
    }
    // Emptied first, or a repeated Init would list each indicator twice.
    transitionObjects.clear();
    for (const auto& indicator : indicators) {
        Chapter::ObjectState hidden;
        hidden.SetData(indicator.get(), false);
        transitionObjects.push_back(hidden);
    }
}

void Tutorial::StartTutorial() {
    state = START_STEP;
    active = true;
    // With both walk flags off CanWalk refuses floor and objects alike until a part opens one of
    // them. Clearing paused lets the event handlers complete parts.
    floorEnabled = interactablesEnabled = paused = false;
    if (engine::GameObject* spot = walkspot.get())
        spot->SetActive(true);
    // The first part waits one unit longer than the set delay: 0.6 gives 1.6.
    ShowNextPartLater(partStartDelay + 1);
}

// Each Add needs its matching Remove here; a channel added to one branch alone would survive
// OnDestroy or never be heard.
void Tutorial::Subscribe(bool on) {
    if (on) {
        EventManager::OnInventoryEvent.Add(this, &Tutorial::HandleInventoryEvent);
        EventManager::OnMemoryEvent.Add(this, &Tutorial::HandleMemoryEvent);
        EventManager::OnLevelEvent.Add(this, &Tutorial::HandleLevelEvent);
        EventManager::OnSystemEvent.Add(this, &Tutorial::HandleSystemEvent);
    } else {
        EventManager::OnInventoryEvent.Remove(this, &Tutorial::HandleInventoryEvent);
        EventManager::OnMemoryEvent.Remove(this, &Tutorial::HandleMemoryEvent);
        EventManager::OnLevelEvent.Remove(this, &Tutorial::HandleLevelEvent);
        EventManager::OnSystemEvent.Remove(this, &Tutorial::HandleSystemEvent);
    }
}

void Tutorial::OnDestroy() {
    // The channels do not belong to this object, so its handlers have to come off before it is
    // gone.
    Subscribe(false);
}

// ---- walking ---------------------------------------------------------------------------------

bool Tutorial::CanWalk(Interactable* interactable) {
    if (!active)
        return false;
    if (!interactable)
        return floorEnabled;
    if (!interactablesEnabled)
        return false;
    // With no object in focus any interactable will do; otherwise just the focused one may be
    // walked to.
    return !interactableInFocus || interactableInFocus.get() == interactable;
}

// Reacts to the focused object alone. It takes away the arrow and the focus and blocks further
// walking, so the player cannot pick another target on the way.
void Tutorial::TargetClicked(Interactable* interactable) {
    if (!interactable || interactableInFocus.get() != interactable)
        return;
    if (state == TAP_TO_WALK) {
        interactable->Enable(false);
        if (PlayerMovement* movement = player.get()) {
            // Objects without an interaction location of their own are marked at their own
            // position.
            engine::Transform* spot = interactable->interactionLocation
                                          ? interactable->interactionLocation.get()
                                          : interactable->transform();
            movement->ShowWalkIndicator(spot->position());
        }
    }
    if (LevelUI* hud = LevelUI::instance.get())
        hud->HideHintArrow();
    interactableInFocus.Reset();
    floorEnabled = interactablesEnabled = false;
    // For the coconut part, ResumeAtView turns the options back on once a view has opened.
    optionsEnabled = false;
    // The coconut part changes the camera and keeps its box up; the other parts hide theirs here.
    if (state == COLLECT_COCONUT) {
        if (GameCamera* camera = gameCamera.get())
            camera->H = 60;
    } else {
        HideBox(true);
    }
}

// Decodes one number into two flags: 0 blocks walking, 1 allows interactables, 2 the floor, 3
// both.
void Tutorial::SetWalking(int walkState) {
    floorEnabled = walkState > 1;
    interactablesEnabled = walkState == 1 || walkState == 3;
}

// ---- zooms -----------------------------------------------------------------------------------

void Tutorial::SaveLoad(bool flag) {
    if (!active)
        return;
    // Saving has to come before restoring, since the restore branch relies on what was stored
    // here, including backButtonShown. Without a HUD the button counts as not shown.
    if (!flag) {
        for (auto& indicator : transitionObjects)
            indicator.Save();
        LevelUI* hud = LevelUI::instance.get();
        backButtonShown = hud && hud->IsBackButtonShown();
        return;
    }
    for (auto& indicator : transitionObjects)
        indicator.Load();
    LoadBackButtonState();
}

void Tutorial::LoadBackButtonState() {
    if (!active)
        return;
    if (backButtonShown)
        ShowBackButton();
    else
        HideBackButton();
}

// ---- shared helpers --------------------------------------------------------------------------

engine::GameObject* Tutorial::FocusObjectOf(int part) const {
    // START_STEP is -1 and would become a huge index in the cast below; parts beyond the end of
    // the list simply have no arrow target.
    if (part < 0 || part >= static_cast<int>(focusObject.size()))
        return nullptr;
    return focusObject[static_cast<size_t>(part)].get();
}

void Tutorial::ShowIndicators(int part) {
    // The table maps a part to an index into indicators; an index outside the list shows nothing.
    // Indicators already on stay on until HideIndicators.
    const int shown = TutorialTables::IndicatorToShow(part);
    if (shown >= 0 && shown < static_cast<int>(indicators.size()))
        if (engine::GameObject* indicator = indicators[static_cast<size_t>(shown)].get())
            indicator->SetActive(true);
}

void Tutorial::HideIndicators() {
    for (const auto& indicator : indicators)
        if (indicator)
            indicator->SetActive(false);
}

void Tutorial::Focus(const std::string& itemId) {
    Inventory* bar = Inventory::instance.get();
    if (!bar || !bar->GetItemOfType(itemId))
        return;
    bar->FocusOnItem(itemId, true);
    // Noted only when the item really was in the bar, so EndItemFocus ends exactly the pulses
    // started here.
    focusedItems_.push_back(itemId);
}

void Tutorial::DemonstrateUse(const std::string& itemId, engine::Vec3 screenTarget) {
    Inventory* bar = Inventory::instance.get();
    InventoryItem* item = bar ? bar->GetItemOfType(itemId) : nullptr;
    if (!item)
        return;
    // Kept so that EndItemFocus can stop the demonstration; one item is remembered at a time.
    dragItem = item;
    item->StartUseIndicator(screenTarget);
}

// The bar remembers only the last item it focused; every pulse and demonstration this part
// started ends here.
void Tutorial::EndItemFocus() {
    if (Inventory* bar = Inventory::instance.get()) {
        bar->UnFocus();
        for (const std::string& itemId : focusedItems_)
            bar->ActivateItem(itemId, false);
    }
    // With the list and dragItem cleared, a second call has no pulses or demonstration left to
    // end.
    focusedItems_.clear();
    if (InventoryItem* item = dragItem.get())
        item->StopUseIndicator();
    dragItem.Reset();
}

bool Tutorial::Holds(const std::string& itemId) const {
    Inventory* bar = Inventory::instance.get();
    // A slot position of -1 means the item is not in the bar; without a bar nothing is held.
    return bar && bar->GetSlotPositionOfType(itemId) != -1;
}

void Tutorial::HideBox(bool waitForShow) {
    if (TextBox* b = box.get())
        b->Hide(waitForShow);
}

void Tutorial::ShowBackButton() {
    if (LevelUI* hud = LevelUI::instance.get())
        hud->ShowBackButton();
}

void Tutorial::HideBackButton() {
    if (LevelUI* hud = LevelUI::instance.get())
        hud->HideBackButton();
}

// Tells the tutorial's box from other boxes. The payload may be a TextBox, as
// TextBox::EffectHidden sends, or a BoxEffect, which is compared with the effect of the tutorial's
// box.
bool Tutorial::IsOwnBox(const EventPayload& data) const {
    const TextBox* b = box.get();
    if (!b)
        return false;
    if (const auto* tappedBox = data.As<TextBox>())
        return tappedBox == b;
    const auto* effect = data.As<BoxEffect>();
    // The null test matters when the box has no effect: a payload of another type would otherwise
    // match as null equal to null.
    return effect && effect == b->effect.get();
}

// Lists scene content and two tuning values; progress such as state, active and paused is left out
// and set by code.
void Tutorial::Reflect(engine::FieldVisitor& v) {
    v.Field("puzzle", puzzle);
    v.Field("focusObject", focusObject);
    v.Field("fisherman", fisherman);
    v.Field("coconut", coconut);
    v.Field("screw", screw);
    v.Field("doorLock", doorLock);
    v.Field("blueMemory", blueMemory);
    v.Field("yellowMemory", yellowMemory);
    v.Field("handleUseTarget", handleUseTarget);
    v.Field("rightDoor", rightDoor);
    v.Field("leftDoor", leftDoor);
    v.Field("plank", plank);
    v.Field("player", player);
    v.Field("walkspot", walkspot);
    v.Field("indicators", indicators);
    v.Field("gameCamera", gameCamera);
    v.Field("partStartDelay", partStartDelay);
    v.Field("boxRowHeight", boxRowHeight);
}
