/*
 * Builds a small rooftop in code so that the level script and its views can be tested without a
 * scene file. SetUp makes the parts, hands them to the level's fields and keeps raw pointers to
 * those the tests look at. It does not call level->Init, so a test can first add its own sliders,
 * doors or targets, then call Init, act on a target and let time pass. The inventory is a plain
 * set of ids that tests fill and read directly.
 */
#pragma once
// Level 4 on its own: its views at their ids (0 the red box, 9 the ride's cut scene), eight
// hotspots, the counterweight platform with its two placed stacks, the elevator with its cogs
// and the girl, the lever, the tile target and a player with a navigation agent.

#include "engine/nav/scene/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/components/Character.h"
#include "game/components/SceneServices.h"
#include "game/components/Slider.h"
#include "game/components/Touchable.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"
#include "game/hints/Blinkable.h"
#include "game/interaction/Interactable.h"
#include "game/levels/level04/BoxView.h"
#include "game/levels/level04/ChimneyView.h"
#include "game/levels/level04/ElectricPuzzleView.h"
#include "game/levels/level04/ElevatorView.h"
#include "game/levels/level04/GirlView.h"
#include "game/levels/level04/Level4.h"
#include "game/levels/level04/RoofDoorLockView.h"
#include "game/levels/level04/RoofDoorView.h"
#include "game/levels/level04/WoodenBarView.h"
#include "game/platform/AnalyticsManager.h"
#include "tests/game/levels/LevelFixture.h"
#include "tests/game/world/FakeSubsystems.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

// A bar that holds what the test puts in it.
struct HeldItems : IItemInventory {
    // Being a set, it holds an item collected twice only once, and one removal takes it away.
    std::set<std::string> held;
    std::string selected = "none";
    void CollectItem(const std::string& id, const engine::Vec3&, bool, bool) override { held.insert(id); }
    std::string GetSelectedItemType() const override { return selected; }
    void RemoveItemOfType(const std::string& id) override { held.erase(id); }
    // Whatever is held reports slot 0 and anything else -1, so this answers whether an item is
    // held, not where it sits.
    int GetSlotPositionOfType(const std::string& id) const override { return held.count(id) ? 0 : -1; }
    // The pointer is never read, so a test picks the item by setting selected before it fires an
    // inventory event.
    std::string ItemIdOf(const InventoryItem*) const override { return selected; }
};

struct Level4Fixture : LevelFixture<Level4> {
    HeldItems items;
    FakeCamera* camera = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* playerHome = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    BoxView* box = nullptr;
    ChimneyView* chimney = nullptr;
    RoofDoorLockView* lock = nullptr;
    ElevatorView* elevatorView = nullptr;
    ElectricPuzzleView* electric = nullptr;
    View* ride = nullptr;
    Touchable* tilesTarget = nullptr;
    Touchable* leverTouch = nullptr;

    void SetUp() override {
        MakeLevel("Level4", 4, Level4::ELEVATOR);
        Services().inventory.Set(&items, nullptr);
        // A view's id is its place in this run of calls, so their order must not change: BoxView
        // comes first and gets 0, ElevatorRide comes tenth and gets 9.
        box = AddView<BoxView>("BoxView");
        AddView<WoodenBarView>("WoodenBarView");
        chimney = AddView<ChimneyView>("ChimneyView");
        AddView<GirlView>("GirlView");
        AddView<RoofDoorView>("RoofDoorView");
        lock = AddView<RoofDoorLockView>("RoofDoorLockView");
        // A plain view is enough to hold this place and keep ElevatorView and the views after it
        // at their ids.
        AddView<View>("GearView");
        elevatorView = AddView<ElevatorView>("ElevatorView");
        electric = AddView<ElectricPuzzleView>("ElectricPuzzleView");
        ride = AddView<View>("ElevatorRide");
        ride->isCutScene = true;
        ride->duration = 4.5f;
        engine::GameObject* weight = Child(root, "Platform");
        weight->transform()->SetLocalPosition({0, 0, Level4::PLATFORM_ELEVATOR_DOWN});
        level->platform = weight;
        // Both stacks start hidden and under the root, so a test can tell that Init is what moves
        // them onto the platform.
        for (auto* stack : {&level->roofTiles1Used, &level->roofTiles2Used}) {
            *stack = Child(root, "TilesUsed");
            (*stack)->SetActive(false);
        }
        engine::GameObject* cabin = Child(root, "Elevator");
        cabin->transform()->SetLocalPosition({0, Level4::ELEVATOR_DOWN_Y, 0});
        level->elevator = cabin;
        level->cog1 = Child(root, "Cog1");
        level->cog2 = Child(root, "Cog2");
        level->girl = Child(root, "Girl");
        level->girl->transform()->SetLocalPosition({0, Level4::ELEVATOR_DOWN_Y + 2, 0});
        level->lever = Child(root, "Lever");
        tilesTarget = AddTouchable(Level4::TILES_TARGET, Touchable::TouchableType::UseTarget);
        // The target is used once for each stack, so the first use must neither destroy nor
        // disable it.
        tilesTarget->destroyAfterAction = false;
        tilesTarget->disableAfterAction = false;
        level->tilesTarget = tilesTarget;
        leverTouch = AddTouchable(Level4::LEVER, Touchable::TouchableType::Normal);
        leverTouch->destroyAfterAction = false;
        level->leverTouch = leverTouch;
        camera = Child(root, "Camera")->AddComponent<FakeCamera>();
        level->gameCamera = camera->gameObject();
        // The player gets a parent of its own, so a test can tell a return to it from being left
        // under the elevator.
        playerHome = engine::GameObject::Create("PlayerHome");
        player = engine::GameObject::Create("Player", playerHome->transform());
        agent = player->AddComponent<engine::NavMeshAgent>();
        player->AddComponent<FakeMovement>();
        level->player = player;
    }
    float LocalY(engine::GameObject* object) const { return object->transform()->localPosition().y; }
    float LocalZ(engine::GameObject* object) const { return object->transform()->localPosition().z; }
};
