/*
 * Declares the seabed level as a Level subclass that gathers what the place as a whole needs: view
 * and area numbers, component ids, timings, progress flags and references into the scene. Events
 * from components and puzzles enter through the overridden Receive and Handle methods, while the
 * public Open methods can be called from outside to move the level on. The departing and outro
 * flags are private, so code outside the class can at most read departing().
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/world/Level.h"

#include <string>
#include <vector>

namespace engine {
// Ref members compile against these incomplete types; a source file that calls into one of them
// has to include its full header.
class Animator;
class Collider;
class MeshRenderer;
} // namespace engine
class Slider;

// The seabed, chapter 1's last place.  The player starts locked in a cage (helmet on, bubbles
// rising); the cage's dial lock opens the way to the vases, the shell, the tile-locked chest and
// the submarine, whose propeller the player rebuilds.  The open hatch is the exit: the chapter
// ends with its outro as the submarine leaves.
class Level3 : public Level {
public:
    static constexpr int CAGE_VIEW = 0;
    static constexpr int SUBMARINE_VIEW = 1;
    static constexpr int CHESTLOCK_VIEW = 2;
    static constexpr int CHEST_VIEW = 3;
    static constexpr int SHELL_VIEW = 4;
    static constexpr int VASE_VIEW = 5;
    static constexpr int PROPELLER_VIEW = 6;
    static constexpr int ENGINE_VIEW = 7;
    // Names shared with the view group carry the same number, so CHEST is 3 as CHEST_VIEW is.
    // Numbers 2 and 6 have no entry here, and EXIT takes 8, one past the last view.
    static constexpr int CAGE = 0;
    static constexpr int SUBMARINE = 1;
    static constexpr int CHEST = 3;
    static constexpr int SHELL = 4;
    static constexpr int VASE = 5;
    static constexpr int ENGINE = 7;
    static constexpr int EXIT = 8;
    static constexpr int WATER_AREA = 384;
    static constexpr int EXIT_CUT_SCENE = 8;
    static constexpr const char* ENGINE_TOUCHABLE = "propellerEngine";
    static constexpr const char* PROPPELLER_PICKUP_TARGET = "propeller";
    static constexpr const char* HAMMER_TOUCHABLE = "hammer";
    static constexpr const char* VASE_TOUCHABLE01 = "vase001";
    static constexpr const char* VASE_TOUCHABLE02 = "vase002";
    static constexpr const char* CROWBAR_TOUCHABLE = "crowbar";
    // The same string as ShellView::SHELL_TARGET, and SHELL_PEARL below repeats ShellView::PEARL.
    // Both classes spell the ids out, so renaming one means changing it in both.
    static constexpr const char* CROWBAR_USE_TARGET = "shell";
    static constexpr const char* SHELL_PEARL = "pearl";
    static constexpr const char* WRENCH_PICKUP_TARGET_ID = "wrench";
    // The nut goes by the id "bolt", and PropellerView likewise pairs its NUT target with
    // BOLT_ITEM.
    static constexpr const char* NUT_PICKUP_ID = "bolt";
    static constexpr const char* GLIMPSE_SUB_ID = "glimpseGreen002";

    static constexpr float STORY_STEP_DELAY = 1;
    static constexpr float CAGE_DOOR_OPEN_Y = 110;
    static constexpr float CAGE_DOOR_TIME = 2;
    static constexpr float CHEST_LID_TURN = -100;
    static constexpr float CHEST_LID_TIME = 1.7f;
    static constexpr float HATCH_TURN = -150;
    static constexpr float HATCH_OPEN_TIME = 2;
    static constexpr float HATCH_CLOSE_TIME = 1;
    // After the outro text starts to fade: the hatch's thud and the engine, the departure, the
    // level's end.
    static constexpr float DEPARTURE_SOUNDS_AFTER = 3.1f;
    // Counted from the same moment as the value above, not from its end: the departure starts 0.3
    // after the sounds, at 3.4, and has 3.6 left before COMPLETE_AFTER ends the level at 7.
    static constexpr float DEPARTURE_AFTER = 3.4f;
    static constexpr float COMPLETE_AFTER = 7;

    int enginePickedItems = 0;
    // The engine, the propeller, the nut and the wrench.
    int engineItems = 4;
    bool isCrowbarPicked = false;
    bool isSubGlimpsePicked = false;
    bool hatchOpened = false;

    engine::Ref<engine::GameObject> waterAreaObj;
    engine::Ref<engine::Collider> waterAreaCollider;
    engine::Ref<engine::GameObject> cageDoor;
    engine::Ref<engine::GameObject> submarineHatch;
    engine::Ref<engine::GameObject> chestLid;
    engine::Ref<engine::GameObject> helmet;
    engine::Ref<engine::GameObject> bubbleParticles;
    engine::Ref<engine::GameObject> water;
    engine::Ref<engine::GameObject> bolt;
    std::vector<engine::Ref<engine::MeshRenderer>> submarineParts;
    std::string submarineFade;
    engine::Ref<engine::Animator> submarine;

    engine::Ref<Slider> cageSlider;
    // Being BaseComponent references, these can be compared directly with the component pointer
    // that ReceiveComponentEvent gets.
    engine::Ref<BaseComponent> hammer;
    engine::Ref<BaseComponent> chestLock;
    engine::Ref<BaseComponent> propeller;
    engine::Ref<BaseComponent> engine;
    engine::Ref<BaseComponent> crowbar;
    engine::Ref<BaseComponent> shellNut;
    engine::Ref<BaseComponent> shellSphere;
    engine::Ref<BaseComponent> wrenchPickupTarget;
    engine::Ref<BaseComponent> crowbarUseTarget;
    engine::Ref<BaseComponent> glimpseShell;
    engine::Ref<BaseComponent> glimpseSubmarine;
    engine::Ref<BaseComponent> glimpseVase;
    engine::Ref<BaseComponent> engineUseTarget;
    engine::Ref<BaseComponent> wrenchRotator;
    engine::Ref<BaseComponent> vaseHammerTarget01;
    engine::Ref<BaseComponent> vaseHammerTarget02;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, EventPayload data) override;
    void PreExit() override;
    void HidePlayer() override;
    void OutroHideClicked() override;
    void Zoom(bool direction) override;
    ScriptIds NamedIds() const override;

    void OpenCage();
    void OpenChest();
    void OpenSubmarineHatch();
    bool departing() const { return departing_; }

    void Reflect(engine::FieldVisitor& v) override;
    // Matches the name under which RegisterLevelThreeComponents registers the class; the two
    // strings have to change together.
    const char* typeName() const override { return "Level3"; }

private:
    void EnginePartPicked();
    void HintOn(BaseComponent* component);
    void Show(engine::GameObject* object, bool shown);
    void CloseHatchBehindPlayer();

    bool departing_ = false;
    bool outroRunning_ = false;
};
