// The parts themselves: showing one, completing it and handing over to free play.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/audio/Sounds.h"
#include "game/components/BaseComponent.h"
#include "game/components/Character.h"
#include "game/components/Puzzle.h"
#include "game/core/ScaleManager.h"
#include "game/hints/AttractAttention.h"
#include "game/hints/Hint.h"
#include "game/hints/HintArrow.h"
#include "game/interaction/Interactable.h"
#include "game/player/GameCamera.h"
#include "game/player/Gestures.h"
#include "game/text/Language.h"
#include "game/text/TextBox.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialTables.h"
#include "game/ui/LevelUI.h"
#include "game/world/Level.h"

namespace {
// Invoke and CancelInvoke find the pending call by this name, so both must use the same one.
constexpr const char* kNextPartCall = "ShowNextPart";
constexpr const char* kEnableFishermanCall = "EnableFisherman";
constexpr float kFishermanDelay = 0.6f;
constexpr float kCameraYawAfterBackButton = 75;
// The handle's demonstration starts beside the arrow on tablets, where the arrow sits on it.
const engine::Vec3 kTabletIndicatorOffset{-140, 60, 0};

void Enable(BaseComponent* component, bool flag) {
    if (component)
        component->Enable(flag);
}
} // namespace

// Cancelling first leaves one waiting call at most, so two requests in a row cannot advance the
// tutorial by two parts.
void Tutorial::ShowNextPartLater(float delay) {
    CancelInvoke(kNextPartCall);
    Invoke(kNextPartCall, delay, [this] { ShowNextPart(); });
}

// The part left behind takes its arrow, pulses and indicators with it.
void Tutorial::JumpToPartAfter(int before) {
    CancelInvoke(kNextPartCall);
    ClearPartCues();
    // ShowNextPart raises state before using it: a before of SOLVE_PUZZLE (10) shows PUT_HANDLE
    // (11).
    state = before;
    ShowNextPart();
}

// Moves state on by one and sets up that part: walking rule, box text, view buttons, cues and
// arrow. Later steps read the new state, so the increment has to come before them.
void Tutorial::ShowNextPart() {
    // Stops at the last part, 18, and at the resting state DONE, 19, so state is never raised past
    // the parts.
    if (state >= COLLECT_MEMORY) {
        engine::Log::Warning("Tutorial: no part after " + std::to_string(state));
        return;
    }
    paused = false;
    canTap = true;
    optionsEnabled = true;
    ++state;
    fishermanTapped_ = false;
    SetWalking(TutorialTables::WalkState(state));
    LevelUI* hud = LevelUI::instance.get();
    Level* owner = level.get();

    if (owner)
        owner->DeactivateHint();
    if (hud)
        hud->HideHelpButton();

    if (TextBox* b = box.get()) {
        // The text key is built from the part number, so part 4 reads "tutorial4". Only WELCOME
        // lets the box be tapped.
        b->Show(Language::GetText("tutorial" + std::to_string(state)), 0, state == WELCOME);
        // BoxPosition counts rows from the middle: with a row height of 430, row 1 gives y = 430
        // and row 0 the middle itself.
        b->SetHome(engine::Vec3(0, static_cast<float>(TutorialTables::BoxPosition(state)) * boxRowHeight, 0));
    }
    if (Sounds* sounds = Sounds::instance.get())
        sounds->Play("glimpseCollected", 0.5f, true);

    engine::GameObject* target = FocusObjectOf(state);
    bool targetIsUI = false;
    switch (state) {
    case TAP_ON_BACK_BUTTON:
    case GO_EXPLORE:
        ShowBackButton();
        if (AttractAttention* cue = backButtonAttention.get())
            cue->Attract();
        // The back button belongs to the HUD, so it replaces the part's focusObject entry, and the
        // arrow is told that its target is UI.
        target = hud ? hud->backButton.get() : nullptr;
        targetIsUI = true;
        break;
    case SLIDE_PLANK:
    case PUT_HANDLE:
    case COMBINE_ITEMS2:
    case GIVE_COCONUT:
    case COLLECT_MEMORY:
        HideBackButton();
        break;
    case OPEN_RIGHT_DOOR:
        Enable(rightDoor.get(), true);
        break;
    case OPEN_LEFT_DOOR:
        Enable(leftDoor.get(), true);
        break;
    default:
        break;
    }
    ShowIndicators(state);

    if (state == COMBINE_ITEMS2) {
        Focus(COCONUT_ITEM);
        Focus(CORKSCREW_ITEM);
    }
    if (state == GIVE_COCONUT) {
        // DemonstrateUse takes a screen position, so the target's own position is converted first.
        if (target)
            DemonstrateUse(COCONUT_HOLE_ITEM,
                           engine::Vec3(HintArrow::ScreenPlace(target->transform()->position()), 0));
        Focus(COCONUT_HOLE_ITEM);
    }
    // With no view open there is nothing to go back from, so the part ends as soon as it begins.
    // The early return matters: PartComplete has paused the tutorial and switched gestures on, and
    // the steps below would add an arrow and switch them off again.
    if (state == THERE_YOU_GO) {
        if (!owner || !owner->currentView) {
            HideBox(false);
            PartComplete();
            return;
        }
        ShowBackButton();
    }
    if (state == TAP_ON_FISHERMAN)
        Invoke(kEnableFishermanCall, kFishermanDelay, [this] { Enable(fisherman.get(), true); });

    if (target) {
        if (hud)
            hud->ShowHintArrow(target, targetIsUI);
        interactableInFocus = target->GetComponentInParent<Interactable>();
    }
    // Must follow ShowHintArrow, because the demonstration is aimed at the place the arrow has
    // just taken.
    if (state == PUT_HANDLE) {
        Focus(HANDLE_ITEM);
        if (hud && hud->hintArrow && target) {
            engine::Vec3 at = hud->hintArrow->transform()->position();
            if (ScaleManager::IsTablet())
                at += kTabletIndicatorOffset;
            DemonstrateUse(HANDLE_ITEM, at);
        }
    }
    // Gestures stay off while a part is showing; PauseTutorial switches them on again.
    Gestures::isEnabled = false;
}

// Ends the current part: its cues and box go, its own after-effects run, then the tutorial either
// pauses or queues the next part. state keeps the finished part's number, which both switches and
// PauseTutorial rely on.
void Tutorial::PartComplete() {
    engine::Log::Info("PartComplete " + std::to_string(state));
    canTap = false;
    ClearPartCues();
    HideBox(false);
    floorEnabled = interactablesEnabled = false;

    switch (state) {
    case TAP_ON_BACK_BUTTON:
        Enable(fisherman.get(), true);
        if (GameCamera* camera = gameCamera.get())
            camera->H = kCameraYawAfterBackButton;
        break;
    case OPEN_LEFT_DOOR:
        ShowBackButton();
        Enable(rightDoor.get(), false);
        break;
    case COLLECT_MEMORY:
        ShowBackButton();
        Enable(doorLock.get(), true);
        break;
    case COMBINE_ITEMS2:
        Enable(yellowMemory.get(), true);
        break;
    default:
        break;
    }

    // The listed parts hand over to free play. The others lead on by themselves: after TAP_TO_WALK
    // (1), part 2 follows in partStartDelay seconds, 0.6 by default.
    switch (state) {
    case GO_EXPLORE:
    case OPEN_LEFT_DOOR:
    case SOLVE_PUZZLE:
    case USE_HANDLE:
    case THERE_YOU_GO:
    case FINITO:
    case COLLECT_MEMORY:
        PauseTutorial();
        break;
    default:
        ShowNextPartLater(partStartDelay);
        break;
    }

    // state is still SOLVE_PUZZLE here, since PauseTutorial changes it only after FINITO. The hint
    // needs both a solved puzzle and the handle in hand.
    if (state == SOLVE_PUZZLE && puzzle && puzzle->isComplete && Holds(HANDLE_ITEM))
        HintTo(handleUseTarget.get());
}

// Clears every kind of cue whatever the part was, so callers need not know which ones it had
// shown.
void Tutorial::ClearPartCues() {
    if (LevelUI* hud = LevelUI::instance.get())
        hud->HideHintArrow();
    EndItemFocus();
    interactableInFocus.Reset();
    HideIndicators();
    if (AttractAttention* cue = backButtonAttention.get())
        cue->Stop();
}

void Tutorial::PauseTutorial() {
    floorEnabled = interactablesEnabled = true;
    paused = true;
    Gestures::isEnabled = true;
    engine::Log::Info("PauseTutorial " + std::to_string(state));
    // These two parts give a hint of their own and return before ManageHints and the help button.
    if (state == THERE_YOU_GO) {
        HintTo(fisherman.get());
        return;
    }
    if (state == GO_EXPLORE) {
        HintTo(plank.get());
        return;
    }
    Level* owner = level.get();
    // The help button appears when there is no level or when ManageHints returns false.
    if (!owner || !owner->ManageHints())
        if (LevelUI* hud = LevelUI::instance.get())
            hud->ShowHelpButton();
    if (state == FINITO)
        state = DONE;
}

// No view id: a hint naming a view pulls the camera out of whatever view is open, and the
// tutorial hints while the player is still looking at the view that just ended a part.
void Tutorial::HintTo(BaseComponent* component) {
    Level* owner = level.get();
    // Callers may pass an unset reference; without a component or a level no hint is given.
    if (!component || !owner)
        return;
    Hint hint;
    hint.SetData(component, -1);
    owner->ActivateHint(hint);
}
