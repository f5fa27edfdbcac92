/*
 * Drives the story of the second level from three streams of events. Component events light hints
 * and start the gem step, puzzle completions start ShowStairs, OpenHatch or OpenTable after a
 * delay, and inventory events show or hide the worn helmet. Init switches off the hotspots that
 * ShowStairs and OpenHatch later switch on, so the order of play rests on those calls. Leaving
 * needs the helmet in the inventory and shown on the player; InteractPreExit checks this and then
 * runs a timed walk that ends in LevelComplete.
 */
#include "game/levels/level02/Level2.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/nav/scene/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/components/BaseComponent.h"
#include "game/components/GameSound.h"
#include "game/components/Puzzle.h"
#include "game/components/Rotator.h"
#include "game/components/SceneServices.h"
#include "game/core/GameServices.h"
#include "game/platform/AnalyticsManager.h"
#include "game/player/GameCamera.h"

namespace {
constexpr float STORY_STEP_DELAY = 1;

constexpr float STAIR_UP_Y = -3.777981f;
constexpr float STAIR_RISE_TIME = 3;
// Stair i starts after 0.3 * i + 0.25 s, so stair 0 starts at 0.25 s and stair 2 at 0.85 s,
// reaching its place at 3.85 s.
constexpr float STAIR_DELAY_STEP = 0.3f;
constexpr float STAIR_FIRST_DELAY = 0.25f;
constexpr float STAIRS_SHAKE_DELAY = 0.7f;
constexpr float STAIRS_SHAKE_TIME = 4.5f;
constexpr float STAIRS_SHAKE_STRENGTH = 0.03f;
const engine::Vec3 PLAYER_FACING_STAIRS{0, -145, 0};

constexpr float GEM_TO_SHAFT_DELAY = 1.6f;
constexpr float HATCH_WIGGLE_DELAY = 0.5f;

constexpr float HATCH_OPEN_Z = -3.336f;
constexpr float HATCH_SLIDE_DELAY = 1;
constexpr float HATCH_SLIDE_TIME = 1.4f;
constexpr float GEM_GONE_AFTER = 2;

constexpr float LEFT_DRAWER_OPEN_Z = -0.8f;
constexpr float RIGHT_DRAWER_OPEN_Z = 0.04292f;
constexpr float DRAWER_DELAY = 1;
constexpr float DRAWER_TIME = 0.4f;

constexpr float LEAVE_DELAY = 0.2f;
// Counted from InteractPreExit, like LEAVE_DELAY. The turn and climb delays count from
// EndLevelSequence instead: the turn runs from 0.4 to 0.7 s and the climb from 0.5 to 0.8 s, both
// well before completion at 4 s.
constexpr float LEAVE_COMPLETES_AFTER = 4;
constexpr float LEAVE_TURN_DELAY = 0.2f;
constexpr float LEAVE_TURN_TIME = 0.3f;
const engine::Vec3 PLAYER_FACING_LADDER{0, -77, 0};
constexpr float CLIMB_IN_DELAY = 0.3f;
constexpr float CLIMB_IN_TIME = 0.3f;
constexpr float CLIMB_IN_DEPTH = 0.7f;

// Changes only the hint flag; whether the component can be used is set separately through Enable.
void MakeHintTarget(BaseComponent* component, bool flag) {
    if (component)
        component->hintEnabled = flag;
}
} // namespace

// ---- start -----------------------------------------------------------------------------------

void Level2::Init() {
    Level::Init();
    if (levelOneShadowHider)
        levelOneShadowHider->SetActive(true);
    // The stairs' hotspots, the table and the chair come back in ShowStairs, the exit only in
    // OpenHatch.
    for (int hotspot : {EXIT, CLIMB_UP, CLIMB_DOWN, TABLE, CHAIR})
        EnableInteractable(hotspot, false);
    // The helmet is no hint until the hatch has been opened.
    MakeHintTarget(helmetReactor.get(), false);
}

// The lists are views, hotspots and component ids, in that order. View and hotspot ids are both
// plain ints and overlap (CIRCLE_PUZZLE_VIEW and CIRCLE_PUZZLE are both 0), so the compiler would
// not notice an id in the wrong list.
Level::ScriptIds Level2::NamedIds() const {
    return {{STAIRS_CUT_SCENE, CIRCLE_PUZZLE_VIEW, SHAFT_VIEW, LOCK_VIEW},
            {CIRCLE_PUZZLE, SHAFT, TABLE, CHAIR, EXIT, CLIMB_UP, CLIMB_DOWN},
            {PUZZLE_CIRCLE_TARGET, PUZZLE_CIRCLE_PICKUP, GEM_TARGET, BOY_CHARACTER_TARGET,
             HELMET_PICKUP_TARGET_ID}};
}

// ---- the helmet and the circle piece in the hand ---------------------------------------------

void Level2::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
    Level::HandleInventoryEvent(type, item);
    using Inv = EventManager::InventoryEventType;
    const IItemInventory* items = Services().inventory.get();
    // Past this point the event is either Select or Deselect, so selected being false means a
    // deselect.
    if ((type != Inv::Select && type != Inv::Deselect) || !items || !item)
        return;
    const bool selected = type == Inv::Select;
    const std::string itemId = items->ItemIdOf(item);
    if (itemId == HELMET_ITEM) {
        // The model on the player's head follows the selection, and HelmetWorn later reads its
        // active flag.
        if (helmet)
            helmet->SetActive(selected);
        // Once the way down is open, the helmet left in the bar is what the player still needs.
        MakeHintTarget(helmetReactor.get(), !selected && hatchOpen);
    } else if (itemId == STONE_CIRCLE_ITEM) {
        if (puzzleCircleTarget)
            puzzleCircleTarget->Enable(selected, true);
    }
}

// Owning the helmet is not enough: it must hold a slot (0 or higher) and its model must be active,
// which selecting the item brings about. A missing inventory or model counts as not worn.
bool Level2::HelmetWorn() const {
    const IItemInventory* items = Services().inventory.get();
    return items && items->GetSlotPositionOfType(HELMET_ITEM) >= 0 && helmet && helmet->activeSelf();
}

// ---- story -----------------------------------------------------------------------------------

void Level2::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                   const ComponentEventValue& value) {
    Level::ReceiveComponentEvent(component, evt, value);
    if (!component)
        return;
    using Evt = BaseComponent::ComponentEventType;
    const std::string& from = component->componentId;
    // Only the boy's branches look at the event type. Action, on him, lights the four clues, while
    // Give lights the table lock and allows the skip.
    if (from == GEM_TARGET) {
        // The delay holds the shaft view back for 1.6 s after the gem target's event.
        Invoke("GemUsed", GEM_TO_SHAFT_DELAY, [this] { GemUsed(); });
    } else if (from == PUZZLE_CIRCLE_PICKUP) {
        // The target is enabled at the pickup itself; from then on, selecting or deselecting the
        // circle item switches it on or off.
        if (puzzleCircleTarget)
            puzzleCircleTarget->Enable(true, true);
    } else if (from == BOY_CHARACTER_TARGET && evt == Evt::Action) {
        for (BaseComponent* clue :
             {spyGlassChair.get(), spyGlassTable.get(), glimpseBoy.get(), glimpseChair.get()})
            MakeHintTarget(clue, true);
    } else if (from == BOY_CHARACTER_TARGET && evt == Evt::Give) {
        MakeHintTarget(tableLock.get(), true);
        // Only the boy's line gives the code away; before it the lock is no puzzle to skip.
        if (lockViewPuzzle)
            lockViewPuzzle->canSkip = true;
        AnalyticsManager::TrackMilestone(Milestone::Level2_GiveMonocle);
    } else if (from == PUZZLE_CIRCLE_TARGET) {
        AnalyticsManager::TrackMilestone(Milestone::Level2_UsePuzzlePiece);
    } else if (from == HELMET_PICKUP_TARGET_ID) {
        AnalyticsManager::TrackMilestone(Milestone::Level2_GetHelmet);
    }
}

void Level2::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, EventPayload) {
    // Puzzle ids are small numbers that another level may use as well, so a puzzle belonging to a
    // different level is ignored before the switch.
    if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->level.get() != this)
        return;
    switch (puzzle->id) {
    case CIRCLE_PUZZLE_VIEW:
        // The cut scene and ShowStairs are given the same delay, so that the stairs move while the
        // cut scene is on. Changing one means changing the other.
        ShowCutScene(STAIRS_CUT_SCENE, STORY_STEP_DELAY, true);
        Invoke("ShowStairs", STORY_STEP_DELAY, [this] { ShowStairs(); });
        AnalyticsManager::TrackMilestone(Milestone::Level2_SolveCylinderPuzzle);
        break;
    case SHAFT_VIEW:
        Invoke("OpenHatch", STORY_STEP_DELAY, [this] { OpenHatch(); });
        AnalyticsManager::TrackMilestone(Milestone::Level2_OpenShaft);
        break;
    case LOCK_VIEW:
        Invoke("OpenTable", STORY_STEP_DELAY, [this] { OpenTable(); });
        AnalyticsManager::TrackMilestone(Milestone::Level2_SolveLockNumberPuzzle);
        break;
    default:
        break;
    }
}

// Runs once the circle puzzle is solved: retires that puzzle, opens the upper part of the level
// and starts the stairs, dust, sound and camera shake together.
void Level2::ShowStairs() {
    // View and hotspot are separate switches, so both go off to retire the solved puzzle.
    EnableView(CIRCLE_PUZZLE_VIEW, false);
    EnableInteractable(CIRCLE_PUZZLE, false);
    for (int hotspot : {CLIMB_UP, CLIMB_DOWN, TABLE, CHAIR})
        EnableInteractable(hotspot, true);
    Invoke("ShakeStairs", STAIRS_SHAKE_DELAY, [this] {
        // A camera that is missing or of another type gives null here, and the stairs then rise
        // without a shake. The shake lasts from 0.7 to 5.2 s.
        if (auto* levelCamera = dynamic_cast<GameCamera*>(camera()))
            levelCamera->Shake(STAIRS_SHAKE_TIME, STAIRS_SHAKE_STRENGTH, STAIRS_SHAKE_STRENGTH);
    });
    for (auto& dust : stones)
        if (dust)
            dust->Play();
    // All the stairs end at the same local y; the index only staggers their start. An empty entry
    // still uses up its index, so the others keep their timing.
    for (size_t i = 0; i < stairs.size(); ++i)
        if (engine::GameObject* stair = stairs[i].get())
            engine::Tween::MoveLocalY(stair->transform(), STAIR_UP_Y, STAIR_RISE_TIME)
                .SetEase(engine::Ease::OutBack)
                .SetDelay(STAIR_DELAY_STEP * static_cast<float>(i) + STAIR_FIRST_DELAY)
                .OnStart([] { PlayGameSound("concreteMove", 0.7f, false); });
    SetWalkableAreas(STAIRS_AREA);
    if (player)
        player->transform()->SetLocalEulerAngles(PLAYER_FACING_STAIRS);
    HidePlayerModel(false);
    // The boy is the next goal, and his Action and Give events light the hints after him.
    MakeHintTarget(boy.get(), true);
}

void Level2::GemUsed() {
    OpenView(SHAFT_VIEW, false);
    // The hatch wiggles once the camera is there, to show that it turns now.
    Invoke("WiggleHatch", HATCH_WIGGLE_DELAY, [this] {
        // The conditional covers a missing hatch and GetComponent a hatch with no Rotator; either
        // way the wiggle is left out.
        if (Rotator* wheel = hatch ? hatch->GetComponent<Rotator>() : nullptr)
            wheel->OnTap();
    });
    AnalyticsManager::TrackMilestone(Milestone::Level2_UseGem);
}

// Ends the shaft puzzle. The hotspot changes and the return to the main camera happen at once,
// while the hatch starts to slide 1 s later and stops at 2.4 s, when hatchOpen becomes true. That
// flag steers the helmet hint and does not hold back the exit.
void Level2::OpenHatch() {
    EnableInteractable(SHAFT, false);
    if (hatch)
        engine::Tween::MoveLocalZ(hatch->transform(), HATCH_OPEN_Z, HATCH_SLIDE_TIME)
            .SetEase(engine::Ease::InCubic)
            .SetDelay(HATCH_SLIDE_DELAY)
            .OnStart([] { PlayGameSound("metalClingLong", 1, false); })
            .OnComplete([this] { hatchOpen = true; });
    // The gem goes at 2 s, while the hatch is still sliding. The reference is looked up again
    // then, since the object may be gone by that time.
    Invoke("RemoveGem", GEM_GONE_AFTER, [this] {
        if (gemUsed)
            engine::Destroy(gemUsed.get());
    });
    // HandleInventoryEvent updates this hint only when the selection changes, so a helmet that is
    // already off must be covered here.
    if (!helmet || !helmet->activeSelf())
        MakeHintTarget(helmetReactor.get(), true);
    EnableInteractable(EXIT, true);
    OpenMainCamera(false);
}

void Level2::OpenTable() {
    // The lock is removed before the drawers move; its hint was lit when the boy was given his
    // item.
    if (tableLock)
        tableLock->Kill(true);
    if (rightDoor)
        engine::Tween::MoveLocalZ(rightDoor->transform(), RIGHT_DRAWER_OPEN_Z, DRAWER_TIME)
            .SetEase(engine::Ease::OutCubic)
            .SetDelay(DRAWER_DELAY)
            .OnStart([] { PlayGameSound("metalCling", 1, false); });
    // Both drawers slide from 1 to 1.4 s. The left one also carries the finds: the photo and the
    // gem are enabled when its tween completes, so they cannot be taken from a closed drawer.
    if (leftDoor)
        engine::Tween::MoveLocalZ(leftDoor->transform(), LEFT_DRAWER_OPEN_Z, DRAWER_TIME)
            .SetEase(engine::Ease::OutCubic)
            .SetDelay(DRAWER_DELAY)
            .OnComplete([this] {
                for (BaseComponent* found : {tablePhoto.get(), gem.get()})
                    if (found)
                        found->Enable(true, true);
                MakeHintTarget(gem.get(), true);
                MakeHintTarget(glimpseTable.get(), true);
            });
    OpenMainCamera(false);
}

// ---- leaving ---------------------------------------------------------------------------------

void Level2::InteractPreExit() {
    Level::InteractPreExit();
    DeactivateHint();
    // Without the helmet the click is cleared and nothing is scheduled, so the level goes on and
    // the exit can be tried again.
    if (!HelmetWorn()) {
        isExitClicked = false;
        return;
    }
    // The walk down the shaft has begun: no tap may call the player back.
    isExitClicked = true;
    Invoke("EndLevelSequence", LEAVE_DELAY, [this] { EndLevelSequence(); });
    Invoke("LevelComplete", LEAVE_COMPLETES_AFTER, [this] { LevelComplete(); });
}

// Starts the walk to the ladder's foot and schedules the turn and the climb on their own timers.
// Neither waits for the walker to arrive, so changing its speed or route does not move them.
void Level2::EndLevelSequence() {
    // The walkable areas are widened before the destination is set, so that the way to the ladder
    // is open when the walk begins.
    SetWalkableAreas(FULL_LEVEL2_AREA);
    if (engine::NavMeshAgent* walker = playerAgent.get(); walker && endLadderBottom) {
        walker->agent().SetDestination(endLadderBottom->transform()->position());
        walker->agent().Resume();
    }
    Invoke("FaceLadder", LEAVE_TURN_DELAY, [this] {
        if (player)
            engine::Tween::RotateLocalEuler(player->transform(), PLAYER_FACING_LADDER, LEAVE_TURN_TIME)
                .SetEase(engine::Ease::OutCubic);
    });
    Invoke("ClimbIn", CLIMB_IN_DELAY, [this] {
        if (!playerMesh)
            return;
        engine::Transform* mesh = playerMesh->transform();
        // The target is taken from the mesh's position at this moment, so it sinks 0.7 units from
        // wherever it is. Moving the mesh in its local space leaves the player's own turn
        // undisturbed.
        engine::Tween::MoveLocal(mesh, mesh->localPosition() - engine::Vec3(0, CLIMB_IN_DEPTH, 0),
                                 CLIMB_IN_TIME);
    });
}

void Level2::SetCompleteState() {
    Level::SetCompleteState();
    // Puts the drawers at the same z values that the tweens in OpenTable end on, without playing
    // them. A change to the opening must keep both places using these constants.
    PlaceLocal(leftDoor.get(), 2, LEFT_DRAWER_OPEN_Z);
    PlaceLocal(rightDoor.get(), 2, RIGHT_DRAWER_OPEN_Z);
}

void Level2::Reflect(engine::FieldVisitor& v) {
    Level::Reflect(v);
    v.Field("lockViewPuzzle", lockViewPuzzle);
    v.Field("levelOneShadowHider", levelOneShadowHider);
    v.Field("stairs", stairs);
    v.Field("stones", stones);
    v.Field("hatch", hatch);
    v.Field("leftDoor", leftDoor);
    v.Field("rightDoor", rightDoor);
    v.Field("gemUsed", gemUsed);
    v.Field("helmet", helmet);
    v.Field("playerMesh", playerMesh);
    v.Field("tablePhoto", tablePhoto);
    v.Field("gem", gem);
    v.Field("tableLock", tableLock);
    v.Field("puzzleCircleTarget", puzzleCircleTarget);
    v.Field("boy", boy);
    v.Field("spyGlassChair", spyGlassChair);
    v.Field("spyGlassTable", spyGlassTable);
    v.Field("glimpseChair", glimpseChair);
    v.Field("glimpseBoy", glimpseBoy);
    v.Field("glimpseTable", glimpseTable);
    v.Field("helmetReactor", helmetReactor);
    v.Field("endLadderBottom", endLadderBottom);
}
