#pragma once
// Level 2 on its own: its views at their ids (2, 3 and 5 plain close-ups, 7 the stairs cut
// scene, 8 the hatch cap), ten hotspots (7 an exit with the Default reaction), three stairs, the
// drawers, the hatch with its rotator, the worn helmet, a level camera and a player with a
// navigation agent and a body.  Views are filled in by the tests that need them.

#include "engine/nav/scene/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/components/Rotator.h"
#include "game/components/SceneServices.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"
#include "game/interaction/Interactable.h"
#include "game/inventory/InventoryItem.h"
#include "game/levels/level02/HelmetView.h"
#include "game/levels/level02/Level2.h"
#include "game/levels/level02/LockView.h"
#include "game/levels/level02/PuzzleCircleView.h"
#include "game/levels/level02/ShaftSubView.h"
#include "game/levels/level02/ShaftView.h"
#include "game/platform/AnalyticsManager.h"
#include "tests/game/levels/LevelFixture.h"
#include "tests/game/world/FakeSubsystems.h"

#include <gtest/gtest.h>

// The bar as the level sees it: the items held, and which one an inventory event is about.
struct HeldItems : IItemInventory {
    std::vector<std::string> held;
    std::string about = "none";
    void CollectItem(const std::string& id, const engine::Vec3&, bool, bool) override { held.push_back(id); }
    std::string GetSelectedItemType() const override { return about; }
    void RemoveItemOfType(const std::string&) override {}
    int GetSlotPositionOfType(const std::string& id) const override {
        for (size_t i = 0; i < held.size(); ++i)
            if (held[i] == id)
                return static_cast<int>(i);
        return -1;
    }
    std::string ItemIdOf(const InventoryItem*) const override { return about; }
};

struct Level2Fixture : LevelFixture<Level2> {
    static constexpr int STAIR_COUNT = 3;

    HeldItems items;
    FakeCamera* camera = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    PuzzleCircleView* circleView = nullptr;
    ShaftView* shaftView = nullptr;
    LockView* lockView = nullptr;
    HelmetView* helmetView = nullptr;
    ShaftSubView* capView = nullptr;
    Rotator* hatchWheel = nullptr;
    InventoryItem* itemWidget = nullptr;
    int completions = 0;

    void SetUp() override {
        // The hotspots are made below: 7 is an exit, 8 and 9 are the stairs.
        MakeLevel("Level2", 2, -1);
        Services().inventory.Set(&items, nullptr);
        circleView = AddView<PuzzleCircleView>("PuzzleCircleView");
        shaftView = AddView<ShaftView>("ShaftView");
        AddView<View>("TableView");
        AddView<View>("ChairView");
        lockView = AddView<LockView>("LockView");
        AddView<View>("BoyView");
        helmetView = AddView<HelmetView>("HelmetView");
        View* stairsShot = AddView<View>("StairsCutScene");
        stairsShot->isCutScene = true;
        stairsShot->duration = 3;
        capView = AddView<ShaftSubView>("ShaftSubView");
        level->lockViewPuzzle = lockView;
        for (int i = 0; i <= Level2::CLIMB_DOWN; ++i) {
            engine::GameObject* spot = Child(root, "Hotspot" + std::to_string(i));
            spot->AddComponent<engine::BoxCollider>();
            Interactable* hotspot = i == Level2::EXIT ? spot->AddComponent<ExitInteractable>()
                                                      : spot->AddComponent<Interactable>();
            hotspot->reactionType = i == Level2::EXIT       ? Interactable::ReactionType::Default
                                    : i >= Level2::CLIMB_UP ? Interactable::ReactionType::Stairs
                                                            : Interactable::ReactionType::View;
            level->interactables.push_back(hotspot);
        }
        for (int i = 0; i < STAIR_COUNT; ++i)
            level->stairs.push_back(Child(root, "Stair" + std::to_string(i)));
        level->leftDoor = Child(root, "LeftDrawer");
        level->rightDoor = Child(root, "RightDrawer");
        engine::GameObject* hatch = Child(root, "Hatch");
        hatchWheel = hatch->AddComponent<Rotator>();
        hatchWheel->componentId = ShaftView::HATCH_ROTATOR_ID;
        hatchWheel->axis = {0, 1, 0};
        hatchWheel->minAngle = ShaftView::TURNED_OPEN;
        hatchWheel->maxAngle = 0;
        hatchWheel->listeners.push_back(shaftView->gameObject());
        hatchWheel->Enable(false);
        shaftView->components.push_back(hatchWheel);
        shaftView->hatchRotator = hatchWheel;
        level->hatch = hatch;
        level->gemUsed = Child(root, "GemUsed");
        camera = Child(root, "Camera")->AddComponent<FakeCamera>();
        level->gameCamera = camera->gameObject();
        engine::GameObject* player = engine::GameObject::Create("Player");
        agent = player->AddComponent<engine::NavMeshAgent>();
        player->AddComponent<FakeMovement>();
        level->player = player;
        level->playerMesh = Child(player, "Body");
        level->helmet = Child(level->playerMesh.get(), "WornHelmet");
        level->helmet->SetActive(false);
        level->endLadderBottom = Child(root, "LadderBottom");
        level->startNavigationMask = 16;
        itemWidget = engine::GameObject::Create("ItemWidget")->AddComponent<InventoryItem>();
        EventManager::OnPuzzleEvent.Add(this, &Level2Fixture::OnPuzzleEvent);
    }
    void OnPuzzleEvent(EventManager::PuzzleEventType type, Puzzle*, EventPayload) {
        completions += type == EventManager::PuzzleEventType::Complete;
    }

    // A component of the given id under the view, made part of it and heard by it and the level.
    template <class T> T* AddComponentTo(View* view, const std::string& id) {
        auto* component = Child(view->gameObject(), id)->AddComponent<T>();
        component->componentId = id;
        component->listeners.push_back(root);
        component->listeners.push_back(view->gameObject());
        view->components.push_back(component);
        return component;
    }

    // An inventory event about one item, as the bar fires it.
    void Inventory(EventManager::InventoryEventType type, const std::string& itemId) {
        items.about = itemId;
        EventManager::FireInventoryEvent(type, itemWidget);
    }
    uint32_t WalkableAreas() const { return agent->agent().areaMask(); }
};
