// What ends a part or resumes the tutorial: the bus channels, the level's component events and
// the tutorial box's tap.  Nothing here acts before StartTutorial, and a part completes only
// while it is running, never from free play.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/components/BaseComponent.h"
#include "game/components/Character.h"
#include "game/inventory/InventoryItem.h"
#include "game/text/TextBox.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/LevelUI.h"
#include "game/world/Level.h"

using Inv = EventManager::InventoryEventType;
using LevelEvent = EventManager::LevelEventType;
using Sys = EventManager::SystemEventType;
using ComponentEvent = BaseComponent::ComponentEventType;

namespace {
// Accepts null, because scene references may be left empty.
void Enable(BaseComponent* component, bool flag) {
    if (component)
        component->Enable(flag);
}

// Where the arrow points at a scene object, as for the level's hints.
engine::GameObject* ArrowAnchorOf(engine::GameObject* object) {
    engine::Transform* anchor = object->transform()->Find("HintLocation");
    return anchor ? anchor->gameObject() : object;
}
} // namespace

void Tutorial::HandleInventoryEvent(Inv type, InventoryItem* item) {
    if (!active)
        return;
    // An event without an item gets an empty id, which matches none of the item names below.
    const std::string itemId = item ? item->type : std::string();
    switch (type) {
    case Inv::Collect:
        // Applies whatever the part and even in free play, unlike the coconut check below, which
        // needs its part to be running.
        if (itemId == CORKSCREW_ITEM)
            HideBackButton();
        if (state == COLLECT_COCONUT && !paused) {
            // Undoes the switch-off ResumeAtView made when the coconut's view opened.
            Enable(blueMemory.get(), true);
            PartComplete();
        }
        break;
    case Inv::CollectComplete:
        if (itemId == CORKSCREW_ITEM) {
            Enable(yellowMemory.get(), false);
            // The argument is the part before the wanted one. There is no test of state or paused,
            // so the corkscrew resumes the tutorial out of free play.
            JumpToPartAfter(COMBINE_ITEMS);
        } else if (itemId == KEY_ITEM) {
            HideBox(true);
        }
        break;
    case Inv::Combine:
        if (state == COMBINE_ITEMS2 && !paused) {
            if (Level* owner = level.get())
                owner->EnableHint(fisherman.get(), true);
            PartComplete();
        }
        break;
    default:
        break;
    }
}

void Tutorial::HandleMemoryEvent(EventManager::MemoryEventType type, int) {
    if (active && type == EventManager::MemoryEventType::Collect && state == COLLECT_MEMORY && !paused)
        PartComplete();
}

void Tutorial::HandleLevelEvent(LevelEvent type, Level*, EventPayload data) {
    if (!active)
        return;
    switch (type) {
    case LevelEvent::OpenViewComplete:
        ResumeAtView(data.AsInt());
        break;
    case LevelEvent::CloseView:
        // Closing a view ends just these five parts, and not while paused; during others it has no
        // effect here.
        if (!paused && (state == TAP_ON_BACK_BUTTON || state == GO_EXPLORE || state == SOLVE_PUZZLE ||
                        state == THERE_YOU_GO || state == FINITO))
            PartComplete();
        break;
    case LevelEvent::PlayerArrived:
        if (state == TAP_TO_WALK && !paused)
            PartComplete();
        break;
    default:
        break;
    }
}

// Works in two steps: the first chain serves the part now running, the second goes by the view
// alone and so also resumes from free play. One opening can pass through both.
void Tutorial::ResumeAtView(int viewId) {
    if (!paused && state == COLLECT_COCONUT) {
        optionsEnabled = true;
        // Off while the coconut is the target; collecting an item in this part turns it on again.
        Enable(blueMemory.get(), false);
        if (LevelUI* hud = LevelUI::instance.get(); hud && coconut)
            hud->ShowHintArrow(ArrowAnchorOf(coconut->gameObject()), false);
        HideBackButton();
    } else if (!paused && state == TAP_ON_INTERACTABLE) {
        HideBackButton();
        PartComplete();
    }

    // containerDone is set when the plank snaps into place, so opening the container later does
    // not bring the plank part back.
    if (viewId == CONTAINER_VIEW && !containerDone) {
        JumpToPartAfter(GO_EXPLORE);
    } else if (viewId == STONE_VIEW) {
        JumpToPartAfter(OPEN_LEFT_DOOR);
    } else if (viewId == HANDLE_VIEW && Holds(HANDLE_ITEM)) {
        JumpToPartAfter(SOLVE_PUZZLE);
    } else if (viewId == DOOR_VIEW && !collectedMemory) {
        // Set as the view opens, not when the memory is collected, so reopening the door view does
        // not jump again.
        collectedMemory = true;
        Enable(doorLock.get(), false);
        JumpToPartAfter(FINITO);
    } else if (viewId == FISHERMAN_VIEW && Holds(COCONUT_HOLE_ITEM)) {
        JumpToPartAfter(THERE_YOU_GO);
    }
}

void Tutorial::HandleSystemEvent(Sys type, EventPayload data) {
    if (!active || paused)
        return;
    if (type == Sys::BoxTapped && IsOwnBox(data)) {
        // Tapped decides whether the tap counts: it must be the welcome part, with canTap set.
        Tapped();
    } else if (type == Sys::DialogHidden && state == TAP_ON_FISHERMAN && fishermanTapped_ &&
               !IsOwnBox(data)) {
        PartComplete();
    }
}

void Tutorial::Tapped() {
    if (active && canTap && state == WELCOME && !paused)
        PartComplete();
}

void Tutorial::ReceiveComponentEvent(BaseComponent* component, ComponentEvent evt,
                                     const ComponentEventValue&) {
    if (!active || paused || !component)
        return;
    switch (state) {
    case TAP_ON_FISHERMAN:
        // The fisherman's tap; a drag elsewhere reporting its progress is not one.
        if (fishermanTapped_ || evt == ComponentEvent::Update)
            return;
        // Set before the box is hidden, so later component events in this part return early and
        // DialogHidden can end it.
        fishermanTapped_ = true;
        if (LevelUI* hud = LevelUI::instance.get())
            hud->HideHintArrow();
        Enable(fisherman.get(), false);
        HideBox(false);
        break;
    case SLIDE_PLANK:
        // isEnabled is read after the container view has handled the same event, so the tutorial
        // must stay behind that view among the listeners. A snap that leaves the component enabled
        // does not count.
        if (evt == ComponentEvent::Snap && !component->isEnabled) {
            Enable(rightDoor.get(), false);
            Enable(leftDoor.get(), false);
            // Set before the part completes, so ResumeAtView already sees the container as
            // finished.
            containerDone = true;
            PartComplete();
        }
        break;
    case OPEN_RIGHT_DOOR:
    case OPEN_LEFT_DOOR:
        // The state picks the door: part 8 waits for woodenChestDoor001, part 9 for
        // woodenChestDoor002. The other door stopping is ignored.
        if (evt == ComponentEvent::Stop && !component->isEnabled &&
            component->componentId == (state == OPEN_RIGHT_DOOR ? RIGHT_DOOR_ID : LEFT_DOOR_ID))
            PartComplete();
        break;
    // Any component event that arrives ends this part, whatever its type or sender.
    case PUT_HANDLE:
        PartComplete();
        break;
    case USE_HANDLE:
        // Events from a component that is still enabled leave the part running.
        if (!component->isEnabled)
            PartComplete();
        break;
    case GIVE_COCONUT:
        if (evt == ComponentEvent::Give) {
            PartComplete();
            // Comes after PartComplete so that the back button and free walking override anything
            // that call sets at once.
            ShowBackButton();
            floorEnabled = interactablesEnabled = true;
        }
        break;
    default:
        break;
    }
}
