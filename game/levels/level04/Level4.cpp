/*
 * Runs the rooftop as a chain of events: component actions, puzzle completions and inventory
 * selections reach three handlers, which switch on hints, enable interactables and start timed
 * steps. Placing both tile stacks sends the elevator up through MoveElevator, whose end calls
 * ElevatorArrived. The lever later runs the same pair with elevatorDirection at -1, and that
 * arrival completes the level. The steps share the placed-tile flags, electricPuzzleComplete,
 * elevatorDirection and playerRiding_.
 */
#include "game/levels/level04/Level4.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/nav/scene/NavMeshAgent.h"
#include "engine/tween/Tween.h"
#include "game/audio/Sounds.h"
#include "game/components/Character.h"
#include "game/components/GameSound.h"
#include "game/components/Puzzle.h"
#include "game/components/SceneServices.h"
#include "game/components/Slider.h"
#include "game/components/Touchable.h"
#include "game/core/GameServices.h"
#include "game/hints/Blinkable.h"
#include "game/interaction/Interactable.h"
#include "game/levels/level04/ChimneyView.h"
#include "game/levels/level04/ElevatorView.h"
#include "game/levels/level04/GirlView.h"
#include "game/platform/AnalyticsManager.h"
#include "game/player/PlayerMovement.h"

namespace {
constexpr float BAR_HOTSPOT_GOES_AFTER = 0.5f;
constexpr float PLATFORM_SETTLE_TIME = 0.5f;
constexpr float TILE_TARGET_REFRESH = 0.2f;
constexpr float RIDE_DELAY = 1;
constexpr float RIDE_TIME = 3;
constexpr float LEVER_TIME = 0.5f;
constexpr float STORY_STEP_DELAY = 1;
constexpr float DOOR_SWING = -150;
constexpr float DOOR_SWING_TIME = 2;
constexpr float TILES_APPEAR_AFTER = 0.7f;
constexpr float BUTTON_BLINK_DELAY = 0.3f;
constexpr float BUTTON_BLINK_LENGTH = 0.3f;
constexpr int BUTTON_BLINK_REPEATS = 6;

// Slot 0 is a valid place, so only a negative position means the item is not held. Without an
// inventory the answer is false.
bool HoldsItem(const char* itemId) {
    const IItemInventory* items = Services().inventory.get();
    return items && items->GetSlotPositionOfType(itemId) >= 0;
}
} // namespace

// ---- start -----------------------------------------------------------------------------------

void Level4::Init() {
    Level::Init();
    // Both stay shut until their step of the story: PlaceBar enables the chimney, ElevatorUp the
    // elevator.
    EnableInteractable(CHIMNEY, false);
    EnableInteractable(ELEVATOR, false);
    // The placed stacks ride the counterweight; the girl sits on the cabin's roof.
    if (engine::GameObject* weight = platform.get())
        for (engine::GameObject* stack : {roofTiles1Used.get(), roofTiles2Used.get()})
            if (stack)
                stack->transform()->SetParent(weight->transform(), true);
    if (elevator && girl)
        girl->transform()->SetParent(elevator->transform(), true);
    for (auto& light : levelPointLights)
        if (light)
            light->SetActive(true);
}

Level::ScriptIds Level4::NamedIds() const {
    // Views, interactables and component ids, in that order. CHIMNEY (2) stands in the first two
    // lists because a view and an interactable can share a number and are looked up separately.
    return {{WOODENBAR, CHIMNEY, GIRL, DOOR, ROOF_DOORLOCK_VIEW, GEAR, ELEVATOR, ELECTRIC_PUZZLE_VIEW,
             ELEVATOR_CUT_SCENE},
            {WOODENBAR, CHIMNEY, GIRL, DOOR, ELEVATOR},
            {WOODEN_BAR_TARGET, TILES_TARGET, LEVER, LOCKPICK_TARGET, WOODEN_BAR_PICKUP_TARGET,
             CHEST_OPEN_TARGET, UMBRELLA_PICKUP_TARGET, PLIERS_PICKUP_TARGET, tilesPickupTarget1,
             tilesPickupTarget2, UMBRELLA_GIRL_ID}};
}

void Level4::HintOn(BaseComponent* component) {
    EnableHint(component, true);
}

void Level4::HintOn(int viewId) {
    EnableHint(GetView(viewId), true);
}

// ---- story -----------------------------------------------------------------------------------

void Level4::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                   const ComponentEventValue& value) {
    using Evt = BaseComponent::ComponentEventType;
    // The base class gets every event, including those without a component and those dropped
    // below.
    Level::ReceiveComponentEvent(component, evt, value);
    if (!component)
        return;
    const std::string& from = component->componentId;
    // The umbrella arrives as a Give event, so the girl has to be handled before the filter that
    // lets only Action through.
    if (from == UMBRELLA_GIRL_ID) {
        if (evt == Evt::Give)
            AnalyticsManager::TrackMilestone(Milestone::Level4_GiveUmbrella);
        return;
    }
    if (evt != Evt::Action)
        return;
    if (from == WOODEN_BAR_TARGET) {
        PlaceBar();
        AnalyticsManager::TrackMilestone(Milestone::Level4_UseWoodenBar);
    } else if (from == TILES_TARGET) {
        CheckTiles();
    } else if (from == LOCKPICK_TARGET) {
        OpenView(LOCKPICK, false);
    } else if (from == LEVER) {
        PullLever();
    } else if (from == WOODEN_BAR_PICKUP_TARGET) {
        HintOn(checsOpenTarget.get());
    } else if (from == CHEST_OPEN_TARGET) {
        HintOn(umbrellaPickupTarget.get());
        HintOn(redChestGlimpse.get());
    } else if (from == UMBRELLA_PICKUP_TARGET) {
        HintOn(WOODENBAR);
        HintOn(GIRL);
        HintOn(planksPlaceTarget.get());
        HintOn(girlChar.get());
        AnalyticsManager::TrackMilestone(Milestone::Level4_GetUmbrella);
    } else if (from == PLIERS_PICKUP_TARGET) {
        HintOn(DOOR);
        HintOn(doorLockpickTarget.get());
        // The lockpick can be made now, so the lock's skip may be sold from here on.
        HintOn(ROOF_DOORLOCK_VIEW);
    } else if (from == tilesPickupTarget1 || from == tilesPickupTarget2) {
        // Both stacks share this branch; the comparison tells TilesPickedUp which of them it was.
        TilesPickedUp(from == tilesPickupTarget1);
    }
}

void Level4::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
    Level::HandleInventoryEvent(type, item);
    const IItemInventory* items = Services().inventory.get();
    if (type != EventManager::InventoryEventType::Select || !items || !item || !tilesTarget)
        return;
    // The tile target holds one item id at a time, yet the stacks may be placed in either order.
    // Selecting a stack makes the target expect that one; selecting another item leaves the id as
    // it was.
    const std::string itemId = items->ItemIdOf(item);
    if (itemId == TILES1_ITEM || itemId == TILES2_ITEM)
        tilesTarget->itemId = itemId;
}

void Level4::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, EventPayload) {
    // The level check keeps out a puzzle of another level that happens to use the same id.
    if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->level.get() != this)
        return;
    // Puzzle ids are compared with this level's view ids, so 5 is the roof door's lock and 8 the
    // fuse panel. The first two cases wait a second before the story moves on; the others only
    // switch on hints.
    switch (puzzle->id) {
    case ROOF_DOORLOCK_VIEW:
        Invoke("OpenDoor", STORY_STEP_DELAY, [this] { OpenDoor(); });
        AnalyticsManager::TrackMilestone(Milestone::Level4_SolveDoorLockpickPuzzle);
        break;
    case ELECTRIC_PUZZLE_VIEW:
        Invoke("ReadyElevator", STORY_STEP_DELAY, [this] { ReadyElevator(); });
        AnalyticsManager::TrackMilestone(Milestone::Level4_SolveElectricitySwitchPuzzle);
        break;
    case CHIMNEY:
        HintOn(pliersPickupTarget.get());
        HintOn(chimneyGlimpse.get());
        break;
    case ELEVATOR:
        HintOn(electricPuzzleOpenTarget.get());
        break;
    default:
        break;
    }
}

// ---- the bar to the chimney ------------------------------------------------------------------

void Level4::PlaceBar() {
    // The spot stops responding at once, while its object stays for another half second before it
    // is hidden.
    EnableInteractable(WOODENBAR, false);
    Invoke("HideBarHotspot", BAR_HOTSPOT_GOES_AFTER, [this] {
        // Looked up when the timer fires, so no pointer has to stay valid through the delay.
        if (Interactable* spot = GetInteractable(WOODENBAR))
            spot->gameObject()->SetActive(false);
    });
    if (Interactable* chimney = GetInteractable(CHIMNEY)) {
        // The object is made active before its interactable is enabled, as it may be inactive
        // until the bar lies in place.
        chimney->gameObject()->SetActive(true);
        chimney->Enable(true);
    }
    SetWalkableAreas(CHIMNEY_AREA);
    HintOn(CHIMNEY);
    HintOn(chimneyLockSlider1.get());
    HintOn(chimneyLockSlider2.get());
}

// ---- the roof tiles and the ride up ----------------------------------------------------------

void Level4::TilesPickedUp(bool first) {
    ++pickedUpTiles;
    // The stack picked up last becomes the one the target expects, until a selection in the
    // inventory says otherwise.
    if (tilesTarget)
        tilesTarget->itemId = first ? TILES1_ITEM : TILES2_ITEM;
    // One stack is not enough for the ride: the count is 1 after the first pickup and gives no
    // hint here, and 2 after the second, which does.
    if (pickedUpTiles >= 2)
        HintOn(tilesTarget.get());
}

// Points the target at the stack still in the inventory. It runs 0.2 s after a placement and
// relies on the placed stack having left the inventory by then. With stack one placed and stack
// two held, the first test fails and the target expects Tiles042.
void Level4::AcceptTheTileLeft() {
    if (tilesTarget)
        tilesTarget->itemId = HoldsItem(TILES1_ITEM) ? TILES1_ITEM : TILES2_ITEM;
}

// Goes by the number of placements, not by which stack was used: the first call shows
// roofTiles1Used and settles the platform at 0.323, the second shows roofTiles2Used and aims for
// 0.263. The else-if makes one call count for one stack only.
void Level4::CheckTiles() {
    engine::GameObject* weight = platform.get();
    auto settle = [weight](float z) {
        if (weight)
            engine::Tween::MoveLocalZ(weight->transform(), z, PLATFORM_SETTLE_TIME)
                .SetEase(engine::Ease::OutBack);
    };
    if (!firstTilePlaced) {
        if (roofTiles1Used)
            roofTiles1Used->SetActive(true);
        firstTilePlaced = true;
        settle(PLATFORM_ONE_STACK);
        Invoke("AcceptTheTileLeft", TILE_TARGET_REFRESH, [this] { AcceptTheTileLeft(); });
    } else if (!secondTilePlaced) {
        if (roofTiles2Used)
            roofTiles2Used->SetActive(true);
        secondTilePlaced = true;
        settle(PLATFORM_TWO_STACKS);
        Invoke("AcceptTheTileLeft", TILE_TARGET_REFRESH, [this] { AcceptTheTileLeft(); });
    }
    // True from the second placement on. The direction has to be set before MoveElevator, which
    // reads it to choose its end heights.
    if (firstTilePlaced && secondTilePlaced) {
        elevatorDirection = 1;
        ShowCutScene(ELEVATOR_CUT_SCENE, 0, true);
        MoveElevator();
        AnalyticsManager::TrackMilestone(Milestone::Level4_PlaceBothTiles);
    }
}

// Platform, cogs and cabin share a 1 s delay and a 3 s run, so they move as one mechanism. The
// platform is the counterweight and goes the opposite way: when the cabin rises to 9.369 it sinks
// to -0.2811, and when the cabin returns to 7.148969 it climbs to 0.3821335.
void Level4::MoveElevator() {
    const bool up = elevatorDirection > 0;
    if (engine::GameObject* weight = platform.get()) {
        // Ends a tween still at work on the platform, such as the settling one CheckTiles has just
        // started, so that two never drive its height together. It must come before the new tween
        // is made, or that one would be ended too.
        engine::Tween::KillTweensOf(weight);
        engine::Tween::MoveLocalZ(weight->transform(), up ? PLATFORM_ELEVATOR_UP : PLATFORM_ELEVATOR_DOWN,
                                  RIDE_TIME)
            .SetDelay(RIDE_DELAY)
            .OnStart([] { PlayGameSound("MechMovement", 0.5f, true); });
    }
    // The turn is relative and takes the sign of the direction: 756 going up, -756 going down, so
    // the second ride winds the cogs back.
    for (engine::GameObject* cog : {cog1.get(), cog2.get()})
        if (cog)
            engine::Tween::RotateBy(cog->transform(),
                                    {0, static_cast<float>(elevatorDirection) * COG_TURN, 0}, RIDE_TIME)
                .SetDelay(RIDE_DELAY);
    engine::GameObject* cabin = elevator.get();
    if (!cabin) {
        // With no cabin there is no tween to report the end, so a timer of 1 + 3 = 4 s takes its
        // place and the story still goes on.
        Invoke("ElevatorArrived", RIDE_DELAY + RIDE_TIME, [this] { ElevatorArrived(); });
        return;
    }
    // The tween runs for seconds, so its callback reaches the level through a Ref and does nothing
    // if the level is gone by then.
    engine::Ref<Level4> self(this);
    engine::Tween::MoveLocalY(cabin->transform(), up ? ELEVATOR_UP_Y : ELEVATOR_DOWN_Y, RIDE_TIME)
        .SetDelay(RIDE_DELAY)
        .OnComplete([self] {
            if (Level4* level = self.get())
                level->ElevatorArrived();
        });
}

void Level4::ElevatorArrived() {
    if (elevatorDirection > 0) {
        ElevatorUp();
        return;
    }
    // The player gets its parent, movement and agent back before the level is declared complete.
    BoardThePlayer(false);
    LevelComplete();
}

void Level4::ElevatorUp() {
    EnableInteractable(ELEVATOR, true);
    // The girl is attached to the cabin and has gone up with it, so her interactable is switched
    // off.
    EnableInteractable(GIRL, false);
    // Only a cabin that is up has a shutter to open.
    HintOn(ELEVATOR);
    if (Slider* doorSlider = metalSlider.get()) {
        // The shutter's goal becomes the position it started from, and is in place before the
        // slider is enabled.
        doorSlider->targetPosition = doorSlider->startPosition;
        doorSlider->Enable(true, true);
    }
    HintOn(ELECTRIC_PUZZLE);
    HintOn(metalSlider.get());
}

// ---- the roof door ---------------------------------------------------------------------------

void Level4::OpenDoor() {
    // The lockpick is used up by the lock it opened.
    if (IItemInventory* items = Services().inventory.get())
        items->RemoveItemOfType(LOCKPICK_ITEM);
    if (BaseComponent* lock = doorLock.get()) {
        lock->Kill(true);
        // The reference is emptied along with the kill, so the level keeps no hold on a lock that
        // is finished.
        doorLock.Reset();
    }
    if (engine::GameObject* leaf = door.get())
        engine::Tween::RotateBy(leaf->transform(), {0, DOOR_SWING, 0}, DOOR_SWING_TIME)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(STORY_STEP_DELAY)
            .OnStart([] { PlayGameSound("HeavyDoor", 0.5f, false); });
    // The stacks are enabled after 0.7 s, which is 0.3 s before the door begins its swing, so they
    // are in place when it opens.
    Invoke("ShowRoofTiles", TILES_APPEAR_AFTER, [this] {
        for (BaseComponent* stack : {roofTiles1.get(), roofTiles2.get()})
            if (stack)
                stack->Enable(true, true);
    });
    OpenMainCamera(false);
    HintOn(roofTiles1.get());
    HintOn(roofTiles2.get());
    HintOn(tilesTarget.get());
    HintOn(GEAR);
}

// ---- power and the ride down -----------------------------------------------------------------

void Level4::ReadyElevator() {
    // From here on the lever makes its full swing, and LeverPulled starts the ride instead of
    // turning the handle back.
    electricPuzzleComplete = true;
    if (BaseComponent* panel = electricPuzzle.get()) {
        panel->Kill(true);
        electricPuzzle.Reset();
    }
    if (Blinkable* lamp = button.get())
        lamp->Activate(BUTTON_BLINK_DELAY, false, BUTTON_BLINK_LENGTH, BUTTON_BLINK_REPEATS);
    // Uses the lamp's own delay of 0.3 s, so that sound and blinking begin together.
    Invoke("NeonBlink", BUTTON_BLINK_DELAY, [] { PlayGameSound("neonBlink1", 0.3f, false); });
    if (Slider* doorSlider = metalSlider.get())
        doorSlider->Enable(false, false);
    OpenView(ELEVATOR, false);
    HintOn(leverTouch.get());
}

// Turns the handle and leaves the outcome to LeverPulled: by 60 with power, by a short 15 without.
// If there is no handle to turn, the outcome follows at once.
void Level4::PullLever() {
    engine::GameObject* handle = lever.get();
    if (!handle) {
        LeverPulled();
        return;
    }
    const float swing = electricPuzzleComplete ? LEVER_POWERED : LEVER_UNPOWERED;
    engine::Ref<Level4> self(this);
    engine::Tween::RotateBy(handle->transform(), {swing, 0, 0}, LEVER_TIME)
        .SetEase(engine::Ease::InCubic)
        .OnStart([] {
            // Other sounds are stopped as the swing starts, half a second before LeverPulled plays
            // its own, which is therefore not cut off.
            if (Sounds* sounds = Sounds::instance.get())
                sounds->Stop();
        })
        .OnComplete([self] {
            if (Level4* level = self.get())
                level->LeverPulled();
        });
}

void Level4::LeverPulled() {
    PlayGameSound("LeverPulled", 0.7f, true);
    if (electricPuzzleComplete) {
        // The player has to be attached to the cabin before it moves, or it would be left standing
        // on the roof.
        BoardThePlayer(true);
        elevatorDirection = -1;
        // Marked as final before it is shown, since this ride ends the level while the ride up
        // does not.
        if (View* ride = GetView(ELEVATOR_CUT_SCENE))
            ride->isFinal = true;
        ShowCutScene(ELEVATOR_CUT_SCENE, RIDE_DELAY, true);
        // MoveElevator adds its own 1 s delay, so the cabin starts 2 s after this point and
        // arrives after 5 s. The cut scene, delayed by 1 s, thus leads the motion by a second,
        // just as on the way up.
        Invoke("MoveElevator", RIDE_DELAY, [this] { MoveElevator(); });
        return;
    }
    engine::GameObject* handle = lever.get();
    // The callback holds a copy of the reference and so does not depend on the level still being
    // there.
    engine::Ref<BaseComponent> touch = leverTouch;
    auto again = [touch] {
        if (BaseComponent* t = touch.get())
            t->Enable(true, true);
    };
    if (!handle) {
        again();
        return;
    }
    // Undoes the swing of 15 that PullLever made, leaving the handle where it began. The touch is
    // enabled only after the return, so the next pull starts from rest and the angles do not add
    // up.
    engine::Tween::RotateBy(handle->transform(), {-LEVER_UNPOWERED, 0, 0}, LEVER_TIME)
        .SetEase(engine::Ease::InCubic)
        .OnComplete(again);
}

// The player rides the cabin with its walking switched off, and walks again at the bottom.
void Level4::BoardThePlayer(bool board) {
    engine::GameObject* body = player.get();
    // Boarding twice would store the cabin itself as playerParent_, and stepping off would then
    // leave the player attached to it. Stepping off without having boarded is ignored likewise.
    if (!body || board == playerRiding_)
        return;
    playerRiding_ = board;
    auto* movement = body->GetComponent<PlayerMovement>();
    engine::NavMeshAgent* agent = playerAgent.get();
    // Agent and movement go off before the player is attached to the cabin and come back only
    // after it is detached, so neither works against the ride.
    if (board) {
        if (agent)
            agent->SetEnabled(false);
        if (movement)
            movement->SetEnabled(false);
        // Has to be read before SetParent replaces it; stepping off restores this parent.
        playerParent_ = body->transform()->parent();
        if (elevator)
            body->transform()->SetParent(elevator->transform(), true);
        return;
    }
    body->transform()->SetParent(playerParent_.get(), true);
    if (movement)
        movement->SetEnabled(true);
    if (agent)
        agent->SetEnabled(true);
}

void Level4::Reflect(engine::FieldVisitor& v) {
    // The base fields come first. Of the level's own, only object references are visited; progress
    // such as firstTilePlaced or pickedUpTiles is not.
    Level::Reflect(v);
    v.Field("levelPointLights", levelPointLights);
    v.Field("door", door);
    v.Field("roofTiles1Used", roofTiles1Used);
    v.Field("roofTiles2Used", roofTiles2Used);
    v.Field("elevator", elevator);
    v.Field("platform", platform);
    v.Field("cog1", cog1);
    v.Field("cog2", cog2);
    v.Field("girl", girl);
    v.Field("lever", lever);
    v.Field("checsOpenTarget", checsOpenTarget);
    v.Field("umbrellaPickupTarget", umbrellaPickupTarget);
    v.Field("redChestGlimpse", redChestGlimpse);
    v.Field("planksPlaceTarget", planksPlaceTarget);
    v.Field("pliersPickupTarget", pliersPickupTarget);
    v.Field("chimneyGlimpse", chimneyGlimpse);
    v.Field("doorLockpickTarget", doorLockpickTarget);
    v.Field("tilesTarget", tilesTarget);
    v.Field("electricPuzzleOpenTarget", electricPuzzleOpenTarget);
    v.Field("chimneyLockSlider1", chimneyLockSlider1);
    v.Field("chimneyLockSlider2", chimneyLockSlider2);
    v.Field("metalSlider", metalSlider);
    v.Field("girlChar", girlChar);
    v.Field("button", button);
    v.Field("doorLock", doorLock);
    v.Field("roofTiles1", roofTiles1);
    v.Field("roofTiles2", roofTiles2);
    v.Field("electricPuzzle", electricPuzzle);
    v.Field("leverTouch", leverTouch);
}
