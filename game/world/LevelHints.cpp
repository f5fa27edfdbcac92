// The level's side of hints: it holds at most one active hint, shows it (arrow, item pulses,
// camera back to where the target is seen), watches play until it is fulfilled and executes a
// bought puzzle skip.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/components/Puzzle.h"
#include "game/components/SceneServices.h"
#include "game/components/View.h"
#include "game/core/GameServices.h"
#include "game/interaction/Interactable.h"
#include "game/world/ILevelHud.h"
#include "game/world/Level.h"
#include "game/world/LevelHintDisplay.h"

#include <exception>

namespace {
using HintType = Hint::HintType;

ILevelHintDisplay* Display() {
    return Services().hints.get();
}

void PulseItem(const std::string& itemId, bool flag) {
    if (!itemId.empty())
        if (auto* display = Display())
            display->PulseItem(itemId, flag);
}

bool Holds(const std::string& itemId) {
    return Services().inventory && Services().inventory->GetSlotPositionOfType(itemId) != -1;
}
} // namespace

// Returns true only when the hint was taken. Both refusals come before any state changes, so a
// refused hint leaves the camera, the items and the running hint as they were.
bool Level::ActivateHint(const Hint& h) {
    if (hint) {
        engine::Log::Info("There already is an active hint: " + hint->ToString());
        return false;
    }
    View* hintView = h.viewId >= 0 ? GetView(h.viewId) : nullptr;
    // An open-view hint without its view has nothing to show or to wait for.
    if (h.hintType == HintType::OpenView && !hintView) {
        engine::Log::Warning("Hint refused, view " + std::to_string(h.viewId) +
                             " is missing: " + h.ToString());
        return false;
    }
    engine::Log::Info("Activate Hint: " + h.ToString());
    hint = h;
    // These hints need the player to act with item1 afresh, so an existing selection of it is
    // dropped first.
    if (h.hintType == HintType::InventoryReaction || h.hintType == HintType::UseItem)
        if (auto* display = Display())
            display->DeselectIfSelected(h.item1);

    // A cut scene is never cut short for a hint; the camera stays with it until it ends.
    auto closeUpOpen = [this] { return currentView && !currentView->isCutScene; };
    if (h.hintType == HintType::OpenView) {
        PulseItem(hintView->inventoryItemId, true);
        // HintEvent ends an open-view hint once wasOpened is set. Clearing it here makes an
        // opening from before the hint not count.
        hintView->wasOpened = false;
        if (closeUpOpen())
            OpenMainCamera(false);
    }
    // The camera may stay in the hinted view itself or in its direct parent. From another close-up
    // that is not a cut scene it goes back to the main camera. A hint without a view leaves the
    // camera alone.
    if (hintView && closeUpOpen() && currentView.get() != hintView &&
        !(hintView->parent && hintView->parent == currentView))
        OpenMainCamera(false);

    if (auto* display = Display())
        display->HideHelpButton();
    PulseItem(h.item1, true);
    PulseItem(h.item2, true);
    UpdateHint();
    return true;
}

void Level::UpdateHint() {
    if (auto* display = Display())
        display->ShowHintArrow(hint ? GetHintLocation(*hint) : nullptr);
}

// Picks the object the arrow points at, or null for no arrow. For a view this is the interactable
// linked to it, or the view's own object when there is none. A child named HintLocation overrides
// the object's own position.
engine::GameObject* Level::GetHintLocation(const Hint& h) const {
    engine::GameObject* object = nullptr;
    switch (h.hintType) {
    case HintType::CombineItems:
    case HintType::InventoryReaction:
        return nullptr; // shown by the pulsing items alone
    case HintType::OpenView: {
        View* view = GetView(h.viewId);
        if (!view || view->isPopup)
            return nullptr;
        object = view->interactable ? view->interactable->gameObject() : view->gameObject();
        break;
    }
    default:
        object = h.component ? h.component->gameObject() : nullptr;
        break;
    }
    if (!object)
        return nullptr;
    if (engine::Transform* anchor = object->transform()->Find("HintLocation"))
        return anchor->gameObject();
    return object;
}

// Returns whether a hint is active. While one is, each call works out the arrow's target again.
bool Level::ManageHints() {
    if (!hint)
        return false;
    UpdateHint();
    return true;
}

void Level::HintEvent(BaseComponent* component) {
    // Called from inside component events: a fault in the tracking must not cut them short.
    try {
        TrackHintEvent(component);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Hint tracking failed: ") + e.what());
    } catch (...) {
        engine::Log::Warning("Hint tracking failed");
    }
}

void Level::TrackHintEvent(BaseComponent* component) {
    if (auto* h = hud())
        h->ResetHelpButton();
    if (!hint)
        return;
    bool fulfilled = component && hint->component == component;
    if (hint->hintType == HintType::OpenView) {
        const View* view = GetView(hint->viewId);
        fulfilled = fulfilled || (view && view->wasOpened);
    }
    if (hint->hintType == HintType::CombineItems)
        fulfilled = fulfilled || !Holds(hint->item1) || !Holds(hint->item2);
    if (fulfilled)
        DeactivateHint();
}

void Level::DeactivateHint() {
    if (!hint)
        return;
    // The copy keeps the item ids, which are still needed to stop the pulses after the hint is
    // cleared.
    const Hint ended = *hint;
    hint.reset();
    PulseItem(ended.item1, false);
    PulseItem(ended.item2, false);
    if (ILevelHintDisplay* display = Display()) {
        display->HideHintArrow();
        if (CanShowHelpButton())
            display->ShowHelpButton();
    }
}

bool Level::SkipPuzzle() {
    // The cast also gives null when no view is open, so that case returns false like a view that
    // is no puzzle.
    auto* puzzle = dynamic_cast<Puzzle*>(currentView.get());
    if (!puzzle || puzzle->isComplete)
        return false;
    puzzle->SkipPuzzle();
    return true;
}
