/*
 * Drives the seabed chapter from two streams of events. Component actions mark pick-ups and used
 * targets and light the hints for what comes next; completed puzzles start the larger steps after
 * a short delay. Opening the cage gives access to the seabed, opening the chest brings out the
 * hammer, and opening the submarine's hatch unlocks the exit. The ending has its own order:
 * HidePlayer sets departing_, and only then does OutroHideClicked start the timed departure that
 * finishes the level.
 */
#include "game/levels/level03/Level3.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/nav/scene/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"
#include "game/components/Puzzle.h"
#include "game/components/Slider.h"
#include "game/components/View.h"
#include "game/platform/AnalyticsManager.h"
#include "game/player/PlayerMovement.h"
#include "game/world/ILevelHud.h"

void Level3::Init() {
    Level::Init();
    Show(helmet.get(), true);
    Show(bubbleParticles.get(), true);
    // The cage is left out of this list. The other spots wait for OpenCage, and EXIT waits longer,
    // until the submarine's hatch is open.
    for (int spot : {VASE, SHELL, SUBMARINE, CHEST, ENGINE, EXIT})
        EnableInteractable(spot, false);
    Show(water.get(), false);
}

Level::ScriptIds Level3::NamedIds() const {
    // Three groups, in this order: views, interactable spots and component ids.
    return {{CAGE_VIEW, SUBMARINE_VIEW, CHESTLOCK_VIEW, CHEST_VIEW, SHELL_VIEW, VASE_VIEW, PROPELLER_VIEW,
             ENGINE_VIEW, EXIT_CUT_SCENE},
            {CAGE, SUBMARINE, CHEST, SHELL, VASE, ENGINE, EXIT},
            {ENGINE_TOUCHABLE, PROPPELLER_PICKUP_TARGET, HAMMER_TOUCHABLE, VASE_TOUCHABLE01, VASE_TOUCHABLE02,
             CROWBAR_TOUCHABLE, CROWBAR_USE_TARGET, SHELL_PEARL, WRENCH_PICKUP_TARGET_ID, NUT_PICKUP_ID,
             GLIMPSE_SUB_ID}};
}

void Level3::Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Level3::HintOn(BaseComponent* component) {
    EnableHint(component, true);
}

// ---- story -----------------------------------------------------------------------------------

void Level3::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                   const ComponentEventValue& value) {
    Level::ReceiveComponentEvent(component, evt, value);
    // Only Action events move the story on; the base class has already had the others.
    if (!component || evt != BaseComponent::ComponentEventType::Action)
        return;
    const std::string& from = component->componentId;
    if (from == ENGINE_TOUCHABLE) {
        // The engine is the spot's own pick-up, so the spot and its view close once it is taken.
        EnableInteractable(ENGINE, false);
        EnableView(ENGINE_VIEW, false);
        EnginePartPicked();
    } else if (from == PROPPELLER_PICKUP_TARGET || from == NUT_PICKUP_ID) {
        EnginePartPicked();
    } else if (from == WRENCH_PICKUP_TARGET_ID) {
        EnginePartPicked();
        AnalyticsManager::TrackMilestone(Milestone::Level3_GetWrench);
    } else if (from == HAMMER_TOUCHABLE) {
        // Both hammer targets on the vase are hinted at once; the events from the vase then lead
        // on to the glimpse and the wrench.
        HintOn(vaseHammerTarget01.get());
        HintOn(vaseHammerTarget02.get());
    } else if (from == VASE_TOUCHABLE01) {
        HintOn(glimpseVase.get());
    } else if (from == VASE_TOUCHABLE02) {
        HintOn(wrenchPickupTarget.get());
    } else if (from == CROWBAR_TOUCHABLE) {
        HintOn(crowbarUseTarget.get());
        isCrowbarPicked = true;
    } else if (from == GLIMPSE_SUB_ID) {
        isSubGlimpsePicked = true;
    } else if (from == CROWBAR_USE_TARGET) {
        HintOn(shellNut.get());
        HintOn(shellSphere.get());
        AnalyticsManager::TrackMilestone(Milestone::Level3_UseCrowbar);
    } else if (from == SHELL_PEARL) {
        HintOn(glimpseShell.get());
    }
}

// Every engine part counts, the engine itself too: with all four in the bar the engine bay is
// the next thing to do.
void Level3::EnginePartPicked() {
    // Testing for equality gives the hint once: with engineItems at 4, the fourth part takes the
    // count from 3 to 4, and a further one would not match.
    if (++enginePickedItems == engineItems)
        HintOn(engineUseTarget.get());
}

void Level3::HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, EventPayload) {
    // Puzzles that belong to another level are ignored, as are events other than completion.
    if (type != EventManager::PuzzleEventType::Complete || !puzzle || puzzle->level.get() != this)
        return;
    switch (puzzle->id) {
    case CAGE_VIEW:
        // The milestone is recorded right away, while the visible step waits for STORY_STEP_DELAY.
        Invoke("OpenCage", STORY_STEP_DELAY, [this] { OpenCage(); });
        AnalyticsManager::TrackMilestone(Milestone::Level3_SolveDoorLockPuzzle);
        break;
    case CHESTLOCK_VIEW:
        Invoke("OpenChest", STORY_STEP_DELAY, [this] { OpenChest(); });
        AnalyticsManager::TrackMilestone(Milestone::Level3_SolveChestLockPuzzle);
        break;
    case PROPELLER_VIEW:
        Invoke("OpenSubmarineHatch", STORY_STEP_DELAY, [this] { OpenSubmarineHatch(); });
        AnalyticsManager::TrackMilestone(Milestone::Level3_OpenSubmarineHatch);
        break;
    default:
        break;
    }
}

// ---- the cage, the chest, the hatch ----------------------------------------------------------

void Level3::OpenCage() {
    EnableInteractable(CAGE, false);
    // The solved lock's bolt is switched off so that it cannot be dragged any more.
    if (Slider* lockBolt = cageSlider.get())
        lockBolt->Enable(false, false);
    Show(waterAreaObj.get(), true);
    if (auto* area = waterAreaCollider.get())
        area->SetEnabled(true);
    // Extends where the player can go to the water area, whose object and collider have just been
    // switched on.
    SetWalkableAreas(WATER_AREA);
    if (engine::GameObject* door = cageDoor.get()) {
        engine::Vec3 open = door->transform()->localEulerAngles();
        // Only y is replaced; the door keeps its x and z angles from the scene.
        open.y = CAGE_DOOR_OPEN_Y;
        engine::Tween::RotateLocalEuler(door->transform(), open, CAGE_DOOR_TIME)
            .SetDelay(STORY_STEP_DELAY)
            .SetEase(engine::Ease::OutBack)
            .OnStart([] { PlayGameSound("OpenDoor2", 0.5f, false); });
    }
    Invoke("EnableSeabedHotspots", STORY_STEP_DELAY, [this] {
        // EXIT is missing on purpose: OpenSubmarineHatch enables it.
        for (int spot : {VASE, SHELL, SUBMARINE, CHEST, ENGINE})
            EnableInteractable(spot, true);
    });
    OpenMainCamera(false);
    for (BaseComponent* next :
         {glimpseSubmarine.get(), chestLock.get(), propeller.get(), engine.get(), crowbar.get()})
        HintOn(next);
    // The hint moves from the cage's view, now done with, to the chest lock's.
    EnableHint(GetView(CHESTLOCK_VIEW), true);
    EnableHint(GetView(CAGE_VIEW), false);
}

void Level3::OpenChest() {
    if (BaseComponent* lock = chestLock.get()) {
        lock->Kill(true);
        // The reference is dropped along with the component, so later code finds null instead of a
        // killed lock.
        chestLock.Reset();
    }
    if (engine::GameObject* lid = chestLid.get())
        engine::Tween::RotateBy(lid->transform(), {CHEST_LID_TURN, 0, 0}, CHEST_LID_TIME)
            .SetDelay(STORY_STEP_DELAY)
            .SetEase(engine::Ease::OutBack)
            .OnStart([] { PlayGameSound("creakWeak", 0.5f, false); });
    if (BaseComponent* tool = hammer.get()) {
        // The hammer's object is made active before the component is enabled and hinted.
        tool->gameObject()->SetActive(true);
        tool->Enable(true, true);
        HintOn(tool);
    }
    OpenView(CHEST_VIEW, false);
}

void Level3::OpenSubmarineHatch() {
    OpenMainCamera(false);
    EnableInteractable(SUBMARINE, false);
    engine::GameObject* hatch = submarineHatch.get();
    // Without a hatch there is no tween to wait for, so the exit opens at once and the chapter can
    // still be finished.
    if (!hatch) {
        hatchOpened = true;
        EnableInteractable(EXIT, true);
        return;
    }
    // The tween may outlast the level, so its callback goes through a Ref and checks it, not a
    // bare this.
    engine::Ref<Level3> self(this);
    engine::Tween::RotateBy(hatch->transform(), {0, 0, HATCH_TURN}, HATCH_OPEN_TIME)
        .SetDelay(STORY_STEP_DELAY)
        .SetEase(engine::Ease::OutBack)
        .OnStart([] { PlayGameSound("HeavyDoor", 0.5f, true); })
        .OnComplete([self] {
            if (Level3* level = self.get()) {
                // The exit becomes usable when the hatch has finished its swing, not when the
                // puzzle is solved.
                level->hatchOpened = true;
                level->EnableInteractable(EXIT, true);
            }
        });
}

// ---- the ending ------------------------------------------------------------------------------

void Level3::PreExit() {
    EndLevel(0);
}

// Behind the outro's cover: the player is aboard, the hatch shuts and the departure shot opens.
// It is the level's last view, so it neither ends by itself nor gives the HUD back.
void Level3::HidePlayer() {
    // From here on Zoom leaves the water alone, so the water shown below stays on, and
    // OutroHideClicked starts to respond.
    departing_ = true;
    if (engine::GameObject* body = player.get())
        if (auto* movement = body->GetComponent<PlayerMovement>())
            movement->SetEnabled(false);
    if (engine::NavMeshAgent* agent = playerAgent.get())
        agent->SetEnabled(false);
    HidePlayerModel(true);
    Show(helmet.get(), false);
    Show(water.get(), true);
    if (ILevelHud* h = hud())
        h->Hide(false);
    CloseHatchBehindPlayer();
    if (View* departure = GetView(EXIT_CUT_SCENE)) {
        // Has to be set before the view opens, for it to open as the final one.
        departure->isFinal = true;
        OpenView(EXIT_CUT_SCENE, true);
    }
}

void Level3::CloseHatchBehindPlayer() {
    if (engine::GameObject* hull = submarine ? submarine->gameObject() : nullptr)
        if (engine::GameObject* nut = bolt.get())
            nut->transform()->SetParent(hull->transform(), true);
    if (!submarineFade.empty())
        for (auto& part : submarineParts)
            if (engine::MeshRenderer* renderer = part.get())
                renderer->SetMaterial(submarineFade);
    if (engine::GameObject* hatch = submarineHatch.get())
        engine::Tween::RotateBy(hatch->transform(), {0, 0, -HATCH_TURN}, HATCH_CLOSE_TIME)
            .SetEase(engine::Ease::InCirc);
}

void Level3::OutroHideClicked() {
    // Clicks before HidePlayer do nothing, and a repeated click cannot schedule the departure a
    // second time.
    if (!departing_ || outroRunning_)
        return;
    outroRunning_ = true;
    Invoke("DepartureSounds", DEPARTURE_SOUNDS_AFTER, [] {
        PlayGameSound("HeavyDoor", 0.5f, true);
        PlayGameSound("submarine", 0.3f, false);
    });
    // All three delays count from the click and not from each other, so changing one does not
    // shift the rest. Enabling the animator is what sets the submarine moving.
    Invoke("Depart", DEPARTURE_AFTER, [this] {
        if (engine::Animator* leaving = submarine.get())
            leaving->SetEnabled(true);
    });
    Invoke("LevelComplete", COMPLETE_AFTER, [this] { LevelComplete(); });
}

// The seabed's water volume stands in front of the menus while the chapter is paused.
void Level3::Zoom(bool direction) {
    Level::Zoom(direction);
    // Zooming with direction true hides the water and zooming back shows it, until the departure
    // has taken it over.
    if (!departing_)
        Show(water.get(), !direction);
}

void Level3::Reflect(engine::FieldVisitor& v) {
    Level::Reflect(v);
    // The picked count has to start below engineItems: EnginePartPicked raises it before
    // comparing, so starting level with the target would skip the engine hint.
    v.Field("enginePickedItems", enginePickedItems);
    v.Field("engineItems", engineItems);
    v.Field("waterAreaObj", waterAreaObj);
    v.Field("waterAreaCollider", waterAreaCollider);
    v.Field("cageDoor", cageDoor);
    v.Field("submarineHatch", submarineHatch);
    v.Field("chestLid", chestLid);
    v.Field("helmet", helmet);
    v.Field("bubbleParticles", bubbleParticles);
    v.Field("water", water);
    v.Field("bolt", bolt);
    v.Field("submarineParts", submarineParts);
    v.Field("submarineFade", submarineFade);
    v.Field("submarine", submarine);
    v.Field("cageSlider", cageSlider);
    v.Field("hammer", hammer);
    v.Field("chestLock", chestLock);
    v.Field("propeller", propeller);
    v.Field("engine", engine);
    v.Field("crowbar", crowbar);
    v.Field("shellNut", shellNut);
    v.Field("shellSphere", shellSphere);
    v.Field("wrenchPickupTarget", wrenchPickupTarget);
    v.Field("crowbarUseTarget", crowbarUseTarget);
    v.Field("glimpseShell", glimpseShell);
    v.Field("glimpseSubmarine", glimpseSubmarine);
    v.Field("glimpseVase", glimpseVase);
    v.Field("engineUseTarget", engineUseTarget);
    v.Field("wrenchRotator", wrenchRotator);
    v.Field("vaseHammerTarget01", vaseHammerTarget01);
    v.Field("vaseHammerTarget02", vaseHammerTarget02);
}
