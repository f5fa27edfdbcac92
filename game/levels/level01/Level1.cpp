/*
 * Runs the first level's story: solved puzzles move the stones, lower the bars or open the door,
 * and each step unlocks the hotspots that the next one needs. Puzzle events arrive in
 * HandlePuzzleEvent, which starts the matching step after a delay; the steps then animate the
 * scene, change hotspots or walkable areas and record a milestone. While the tutorial is active it
 * is consulted before walking and around zooms, and while it is also not paused it governs the
 * options, hint and help buttons. SetCompleteState puts the stones and bars straight at the end
 * positions the animations use.
 */
#include "game/levels/level01/Level1.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/components/BaseComponent.h"
#include "game/components/GameSound.h"
#include "game/components/Puzzle.h"
#include "game/interaction/Interactable.h"
#include "game/platform/AnalyticsManager.h"
#include "game/player/GameCamera.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/LevelUI.h"

namespace {
constexpr float BIG_STONE_MOVED_Z = 1.4f;
constexpr float SMALL_STONE_MOVED_Z = 2.1f;
constexpr float STONE_MOVE_TIME = 5;
constexpr float STONE_SHAKE_DELAY = 0.8f;
constexpr float STONE_SHAKE_TIME = 3;
constexpr float STONE_SHAKE_STRENGTH = 0.04f;

constexpr float BARS_DOWN_Y = -3.55f;
constexpr float BAR_DROP_TIME = 2;
constexpr float BAR_DELAY_STEP = 0.4f;
constexpr float BARS_SHAKE_DELAY = 1;
constexpr float BARS_SHAKE_TIME = 5;
constexpr float BARS_SHAKE_STRENGTH = 0.02f;

constexpr float DOOR_SWING_DEGREES = 70;
constexpr float DOOR_SWING_TIME = 2;
constexpr float EXIT_OPENS_AFTER = 1;
constexpr float DOOR_OPENS_AFTER = 2;

constexpr float STORY_STEP_DELAY = 1;
} // namespace

// ---- start -----------------------------------------------------------------------------------

void Level1::Init() {
    Level::Init();
    // These three wait for the story: ShowStone frees the handle, DropBars the screw and OpenDoor
    // the exit.
    EnableInteractable(EXIT, false);
    EnableInteractable(HANDLE, false);
    EnableInteractable(SCREW, false);
    Tutorial* guide = tutorial.get();
    if (!guide || !canStartTutorial)
        return;
    auto* ui = dynamic_cast<LevelUI*>(hud());
    // The tutorial gets a null box when the HUD is not a LevelUI, and still starts.
    guide->Init(this, ui ? ui->tutorialBox.get() : nullptr);
    guide->StartTutorial();
    if (ui)
        ui->HideHelpButton();
}

Level::ScriptIds Level1::NamedIds() const {
    // Grouped as views, interactables and components, in that order.
    return {{STONE_VIEW, DOOR_VIEW, DOORLOCK_VIEW, STONE_CUTSCENE_VIEW, BARS_CUTSCENE_VIEW},
            {CONTAINER, SCREW, STONE, HANDLE, DOOR, EXIT},
            {COCONUT_ID, HANDLE_ID, FISHERMAN_ID}};
}

// ---- what the tutorial allows ----------------------------------------------------------------

bool Level1::TutorialActive() const {
    const Tutorial* guide = tutorial.get();
    return guide && guide->active;
}

bool Level1::TutorialGuiding() const {
    // A paused tutorial gives the buttons back to the level's normal rules, but CanWalk and Zoom
    // still go through it because they test only for active.
    return TutorialActive() && !tutorial->paused;
}

bool Level1::CanShowOptions() {
    return TutorialGuiding() ? tutorial->CanShowOptions() : Level::CanShowOptions();
}

bool Level1::CanShowHint() {
    return !TutorialGuiding() && Level::CanShowHint();
}

bool Level1::CanShowHelpButton() {
    return !TutorialGuiding() && Level::CanShowHint();
}

bool Level1::CanWalk(Interactable* interactable) {
    if (TutorialActive()) {
        // The tutorial can refuse a walk before the level is asked, and it hears of a click only
        // when it has allowed the walk and there is a target.
        if (!tutorial->CanWalk(interactable))
            return false;
        if (interactable)
            tutorial->TargetClicked(interactable);
    }
    return Level::CanWalk(nullptr);
}

void Level1::Zoom(bool direction) {
    // Read once before the zoom, so the calls on either side of it rest on the same answer. The
    // back button state is loaded after the level's own zoom, and only when direction is true.
    const bool guided = TutorialActive();
    if (guided)
        tutorial->SaveLoad(direction);
    Level::Zoom(direction);
    if (guided && direction)
        tutorial->LoadBackButtonState();
}

// ---- story -----------------------------------------------------------------------------------

void Level1::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                   const ComponentEventValue& value) {
    Level::ReceiveComponentEvent(component, evt, value);
    if (!component)
        return;
    const std::string& from = component->componentId;
    if (from == COCONUT_ID) {
        AnalyticsManager::TrackMilestone(Milestone::Level1_GetCoconut);
    } else if (from == HANDLE_ID) {
        // The coconut and the handle count on whatever event they send; the fisherman counts only
        // on Give, as he sends others too.
        AnalyticsManager::TrackMilestone(Milestone::Level1_GetHandle);
    } else if (from == FISHERMAN_ID && evt == BaseComponent::ComponentEventType::Give) {
        AnalyticsManager::TrackMilestone(Milestone::Level1_GiveCoconut);
    }
}

void Level1::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, EventPayload) {
    // Events of other levels' puzzles, and events other than completion, are ignored here.
    if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->level.get() != this)
        return;
    if (puzzle->id == DOORLOCK_VIEW) {
        // The door lock has no cutscene and leaves the back button alone, so it returns before the
        // steps shared by the other puzzles.
        Invoke("OpenDoor", DOOR_OPENS_AFTER, [this] { OpenDoor(); });
        return;
    }
    HideBackButton();
    // Every other puzzle of this level is the handle's.
    const bool stones = puzzle->id == STONE_VIEW;
    if (stones)
        Invoke("ShowStone", STORY_STEP_DELAY, [this] { ShowStone(); });
    else
        Invoke("DropBars", STORY_STEP_DELAY, [this] { DropBars(); });
    // The cutscene has the same delay as the story step started above, so the view changes as the
    // movement begins.
    ShowCutScene(stones ? STONE_CUTSCENE_VIEW : BARS_CUTSCENE_VIEW, STORY_STEP_DELAY, true);
}

void Level1::ShakeCamera(float time, float strength) {
    // With any other kind of camera the shake is skipped and the story goes on.
    if (auto* levelCamera = dynamic_cast<GameCamera*>(camera()))
        levelCamera->Shake(time, strength, strength);
}

void Level1::ShowStone() {
    if (bigStone)
        engine::Tween::MoveLocalZ(bigStone->transform(), BIG_STONE_MOVED_Z, STONE_MOVE_TIME)
            .SetEase(engine::Ease::InOutCubic);
    if (smallStone)
        engine::Tween::MoveLocalZ(smallStone->transform(), SMALL_STONE_MOVED_Z, STONE_MOVE_TIME)
            .SetEase(engine::Ease::InOutCubic);
    // The stone's hotspot gives way to the handle's at once, while the stones are still moving.
    EnableInteractable(STONE, false);
    EnableInteractable(HANDLE, true);
    if (handleStone)
        handleStone->Enable(true, true);
    if (stoneParticles)
        stoneParticles->Play();
    PlayGameSound("concreteMove", 1.5f, false);
    // The shake runs from 0.8 to 3.8 seconds, ending before the stones come to rest at 5.
    Invoke("ShakeStones", STONE_SHAKE_DELAY, [this] { ShakeCamera(STONE_SHAKE_TIME, STONE_SHAKE_STRENGTH); });
    AnalyticsManager::TrackMilestone(Milestone::Level1_SolveStonePuzzle);
}

void Level1::DropBars() {
    Invoke("ShakeBars", BARS_SHAKE_DELAY, [this] { ShakeCamera(BARS_SHAKE_TIME, BARS_SHAKE_STRENGTH); });
    for (size_t i = 0; i < bars.size(); ++i)
        if (engine::GameObject* bar = bars[i].get())
            engine::Tween::MoveLocalY(bar->transform(), BARS_DOWN_Y, BAR_DROP_TIME)
                .SetEase(engine::Ease::InCirc)
                .SetDelay(BAR_DELAY_STEP * static_cast<float>(i) + BAR_DELAY_STEP)
                .OnStart([] { PlayGameSound("deepScrapeReverse", 1.5f, false); });
    // The new area and the screw are open from the start of the drop, not from its end.
    SetWalkableAreas(SCREW_ROOM_AREA);
    EnableInteractable(SCREW, true);
    if (yellowGlimpse)
        yellowGlimpse->hintEnabled = true;
    if (corkscrew)
        corkscrew->hintEnabled = true;
    AnalyticsManager::TrackMilestone(Milestone::Level1_LowerBars);
}

void Level1::OpenDoor() {
    EnableInteractable(DOOR, false);
    PlayGameSound("DoorCreak2", 0.6f, false);
    // The turn is relative to the door's present angle, and the ease swings slightly past 70
    // degrees before settling. Counted from the solved lock, the door starts at 2 seconds, the
    // exit opens at 3 and the door rests at 4.
    if (door)
        engine::Tween::RotateBy(door->transform(), {0, 0, DOOR_SWING_DEGREES}, DOOR_SWING_TIME)
            .SetEase(engine::Ease::OutBack);
    // The way out opens once the door has swung far enough to walk through.
    Invoke("OpenExit", EXIT_OPENS_AFTER, [this] { EnableInteractable(EXIT, true); });
    OpenMainCamera(false);
    SetWalkableAreas(EXIT_ROOM_AREA);
    AnalyticsManager::TrackMilestone(Milestone::Level1_UseKey);
}

void Level1::OpenViewComplete() {
    Level::OpenViewComplete();
    const View* shown = currentView.get();
    // Done on each completed opening of the door view, after the base class has finished its own
    // handling.
    if (shown && shown->id == DOOR_VIEW)
        if (Interactable* container = GetInteractable(CONTAINER))
            container->Activate(true);
}

void Level1::SetCompleteState() {
    Level::SetCompleteState();
    for (auto& bar : bars)
        PlaceLocal(bar.get(), 1, BARS_DOWN_Y);
    PlaceLocal(bigStone.get(), 2, BIG_STONE_MOVED_Z);
    PlaceLocal(smallStone.get(), 2, SMALL_STONE_MOVED_Z);
}

void Level1::Reflect(engine::FieldVisitor& v) {
    Level::Reflect(v);
    v.Field("canStartTutorial", canStartTutorial);
    v.Field("smallStone", smallStone);
    v.Field("bigStone", bigStone);
    v.Field("door", door);
    v.Field("bars", bars);
    v.Field("yellowGlimpse", yellowGlimpse);
    v.Field("corkscrew", corkscrew);
    v.Field("handleStone", handleStone);
    v.Field("stoneParticles", stoneParticles);
    v.Field("tutorial", tutorial);
}
