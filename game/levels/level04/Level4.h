#pragma once

#include "engine/core/Ref.h"
#include "game/world/Level.h"

#include <string>
#include <vector>

class Blinkable;
class Character;
class Slider;
class Touchable;

// The rooftop: a wooden bar bridges the way to the chimney, whose bolted door hides the pliers;
// the girl trades her hair stick for the umbrella; the lockpick made of the two opens the roof
// door's pin lock; the two roof-tile stacks behind it weigh the counterweight down and raise the
// elevator; the fuse panel powers it and the lever rides it down, which ends the level.
class Level4 : public Level {
public:
    static constexpr const char* WOODEN_BAR_TARGET = "woodenBarTarget";
    static constexpr const char* TILES_TARGET = "tilesTarget";
    static constexpr const char* LEVER = "lever";
    static constexpr int ROOF_DOORLOCK_VIEW = 5;
    static constexpr int ELECTRIC_PUZZLE_VIEW = 8;
    static constexpr int WOODENBAR = 1;
    static constexpr int CHIMNEY = 2;
    static constexpr int GIRL = 3;
    static constexpr int DOOR = 4;
    static constexpr int LOCKPICK = 5;
    static constexpr int GEAR = 6;
    static constexpr int ELEVATOR = 7;
    static constexpr int ELECTRIC_PUZZLE = 8;
    static constexpr int CHIMNEY_AREA = 57;
    static constexpr int ELEVATOR_CUT_SCENE = 9;
    static constexpr const char* TILES1_ITEM = "Tiles041";
    static constexpr const char* TILES2_ITEM = "Tiles042";
    static constexpr const char* LOCKPICK_ITEM = "Lockpick04";
    static constexpr const char* LOCKPICK_TARGET = "lockpickTarget";
    static constexpr const char* WOODEN_BAR_PICKUP_TARGET = "woodenBar";
    static constexpr const char* CHEST_OPEN_TARGET = "openRedBox";
    static constexpr const char* UMBRELLA_PICKUP_TARGET = "umbrella";
    static constexpr const char* PLIERS_PICKUP_TARGET = "pliers";
    static constexpr const char* tilesPickupTarget1 = "tiles001";
    static constexpr const char* tilesPickupTarget2 = "tiles002";
    static constexpr const char* UMBRELLA_GIRL_ID = "umbrellaGirl";

    // The platform's height (its local z) with one stack on it, with both, with the elevator up
    // and with it down again; the elevator's own heights up and down.
    static constexpr float PLATFORM_ONE_STACK = 0.323f;
    static constexpr float PLATFORM_TWO_STACKS = 0.263f;
    static constexpr float PLATFORM_ELEVATOR_UP = -0.2811f;
    static constexpr float PLATFORM_ELEVATOR_DOWN = 0.3821335f;
    static constexpr float ELEVATOR_UP_Y = 9.369f;
    static constexpr float ELEVATOR_DOWN_Y = 7.148969f;
    static constexpr float COG_TURN = 756;
    static constexpr float LEVER_POWERED = 60;
    static constexpr float LEVER_UNPOWERED = 15;

    bool firstTilePlaced = false;
    bool secondTilePlaced = false;
    // 1 going up, -1 going down.
    int elevatorDirection = 1;
    bool electricPuzzleComplete = false;
    int pickedUpTiles = 0;

    std::vector<engine::Ref<engine::GameObject>> levelPointLights;
    engine::Ref<engine::GameObject> door;
    engine::Ref<engine::GameObject> roofTiles1Used;
    engine::Ref<engine::GameObject> roofTiles2Used;
    engine::Ref<engine::GameObject> elevator;
    engine::Ref<engine::GameObject> platform;
    engine::Ref<engine::GameObject> cog1;
    engine::Ref<engine::GameObject> cog2;
    engine::Ref<engine::GameObject> girl;
    engine::Ref<engine::GameObject> lever;

    engine::Ref<BaseComponent> checsOpenTarget;
    engine::Ref<BaseComponent> umbrellaPickupTarget;
    engine::Ref<BaseComponent> redChestGlimpse;
    engine::Ref<BaseComponent> planksPlaceTarget;
    engine::Ref<BaseComponent> pliersPickupTarget;
    engine::Ref<BaseComponent> chimneyGlimpse;
    engine::Ref<BaseComponent> doorLockpickTarget;
    engine::Ref<Touchable> tilesTarget;
    engine::Ref<BaseComponent> electricPuzzleOpenTarget;
    engine::Ref<Slider> chimneyLockSlider1;
    engine::Ref<Slider> chimneyLockSlider2;
    engine::Ref<Slider> metalSlider;
    engine::Ref<Character> girlChar;
    engine::Ref<Blinkable> button;
    engine::Ref<BaseComponent> doorLock;
    engine::Ref<BaseComponent> roofTiles1;
    engine::Ref<BaseComponent> roofTiles2;
    engine::Ref<BaseComponent> electricPuzzle;
    engine::Ref<BaseComponent> leverTouch;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void HandlePuzzleEvent(EventManager::PuzzleEventType type, Puzzle* puzzle, EventPayload data) override;
    void HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) override;
    ScriptIds NamedIds() const override;

    void PlaceBar();
    void CheckTiles();
    void MoveElevator();
    void OpenDoor();
    void ReadyElevator();
    // The player is riding the elevator down (it was carried on with the agent off).
    bool playerRiding() const { return playerRiding_; }

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Level4"; }

private:
    void PullLever();
    void LeverPulled();
    void ElevatorArrived();
    void ElevatorUp();
    void TilesPickedUp(bool first);
    void AcceptTheTileLeft();
    void BoardThePlayer(bool board);
    void HintOn(BaseComponent* component);
    void HintOn(int viewId);

    bool playerRiding_ = false;
    engine::Ref<engine::Transform> playerParent_;
};
