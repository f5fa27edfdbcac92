/*
 * Tests a level's views, cut scenes, taps and item pop-ups on a small level built by hand. SetUp
 * only fills in the level's fields; each test then adds what it needs, calls Init itself and
 * drives the level by direct calls, events and stepped frames. Results are read from the level,
 * from the log the fakes write to, and from the level events the fixture collects. The camera is a
 * fake that never finishes a flight by itself, so tests that need an open view set its mode by
 * hand.
 */
#include "game/world/Level.h"

#include "FakeSubsystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/components/SceneServices.h"
#include "game/components/View.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"
#include "game/interaction/Interactable.h"
#include "game/world/CutScene.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using LevelEvent = EventManager::LevelEventType;

// One level on its own: four views (the third a cut scene, the fourth entry empty), two static
// cut scenes, an exit hotspot, a player under a moved parent and a level camera.
struct LevelTest : ::testing::Test {
    engine::Engine engine;
    CallLog log;
    Level* level = nullptr;
    FakeCamera* camera = nullptr;
    FakeMovement* movement = nullptr;
    Interactable* exit = nullptr;
    std::vector<std::pair<LevelEvent, int>> levelEvents;
    std::vector<double> completeTimes;

    void SetUp() override {
        // The reset comes before the subscription below, so that the fixture's own listener stays
        // in place.
        EventManager::ResetForTests();
        fakeLog = &log;
        EventManager::OnLevelEvent.Add(this, &LevelTest::OnLevelEvent);
        engine::GameObject* root = engine::GameObject::Create("Level4");
        level = root->AddComponent<Level>();
        level->id = 4;
        for (int i = 0; i < 3; ++i) {
            auto* view = engine::GameObject::Create("View" + std::to_string(i), root->transform())
                             ->AddComponent<View>();
            view->id = i;
            level->views.push_back(view);
        }
        // The cut scene view lasts one second, which the tests use to time its end.
        level->views[2]->isCutScene = true;
        level->views[2]->duration = 1;
        level->views.push_back(nullptr);
        for (int i = 0; i < 2; ++i) {
            auto* shot = engine::GameObject::Create("Shot" + std::to_string(i), root->transform())
                             ->AddComponent<CutScene>();
            shot->id = i;
            level->cutScenes.push_back(shot);
        }
        exit = engine::GameObject::Create("Exit", root->transform())->AddComponent<Interactable>();
        exit->reactionType = Interactable::ReactionType::Exit;
        level->interactables.push_back(exit);
        // An empty entry in every test's level, so Init and the rest have to cope with one.
        level->objectsToHide.push_back(nullptr);
        camera = engine::GameObject::Create("Camera", root->transform())->AddComponent<FakeCamera>();
        level->gameCamera = camera->gameObject();
        engine::GameObject* world = engine::GameObject::Create("World");
        // Moved and turned so that world and local positions differ. The start point (1, 0, 2),
        // written by mistake as a local position, would put the player near x = 10 instead of 1.
        world->transform()->SetPosition({10, 0, 0});
        world->transform()->SetEulerAngles({0, 90, 0});
        engine::GameObject* player = engine::GameObject::Create("Player", world->transform());
        level->player = player;
        engine::GameObject* start = engine::GameObject::Create("PlayerStart", root->transform());
        start->transform()->SetPosition({1, 0, 2});
        level->playerStart = start;
    }
    void TearDown() override {
        // TearDown runs before the members are destroyed, and the log goes before the engine
        // because it is declared after it. Clearing the pointer keeps a fake from writing into a
        // dead log while the engine shuts down.
        fakeLog = nullptr;
        EventManager::ResetForTests();
    }
    void OnLevelEvent(LevelEvent type, Level*, EventPayload data) {
        levelEvents.emplace_back(type, data.AsInt());
        if (type == LevelEvent::OpenViewComplete)
            completeTimes.push_back(engine.time().time);
    }
    // Called before Init, so that the level finds the component when it starts. Tests without it
    // leave movement null.
    void AddMovement() { movement = level->player->AddComponent<FakeMovement>(); }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. A product such as 0.3 * 60 may come out just
        // under 18, and plain truncation would then lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            engine.Step(1 / 60.f);
    }
};

TEST_F(LevelTest, ThePlayerStartsAtTheStartPointWhateverItsParent) {
    level->Init();
    // No movement component is present, so the level has to place the player's transform itself.
    const engine::Vec3 at = level->player->transform()->position();
    EXPECT_NEAR(at.x, 1, 1e-4);
    EXPECT_NEAR(at.z, 2, 1e-4);
}

TEST_F(LevelTest, ASecondStaticCutSceneIsRefusedAndUnknownOnesAreSkipped) {
    level->Init();
    std::vector<std::string> lines;
    auto previous =
        engine::Log::SetSink([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    // With one argument ShowCutScene takes a static cut scene, and there are only 0 and 1. The
    // form with three arguments, used further down, takes a view, a delay and a flag.
    level->ShowCutScene(7);
    EXPECT_FALSE(level->inStaticCutScene());
    level->ShowCutScene(0);
    level->ShowCutScene(1);
    // The sink writes into a local vector, so the previous one is put back before anything else
    // can log.
    engine::Log::SetSink(previous);
    EXPECT_EQ(lines.back(), "Can't open cut scene, already in cut scene 0");
    EXPECT_EQ(level->currentCutScene.get(), level->cutScenes[0].get());
    Run(3.1);
    EXPECT_FALSE(level->inStaticCutScene()) << "it ends after its duration";
    EXPECT_EQ(camera->mode(), IGameCamera::CameraMode::Follow);
}

TEST_F(LevelTest, ACutSceneDueWhilePausedEndsWhenPlayResumes) {
    level->Init();
    level->ShowCutScene(0);
    level->Activate(false);
    // Runs past the end of the cut scene, which was over within 3.1 s in the test above. The end
    // is held back by the pause and not lost: a short run after resuming is enough.
    Run(3.5);
    EXPECT_TRUE(level->inStaticCutScene()) << "the camera stays where the menus put it";
    level->Activate(true);
    Run(0.2);
    EXPECT_FALSE(level->inStaticCutScene());
}

TEST_F(LevelTest, OnlyTheLastOpenedViewCompletesItsFlight) {
    level->Init();
    level->OpenView(3, false);
    EXPECT_FALSE(level->currentView) << "an empty entry opens nothing";
    const double start = engine.time().time;
    level->OpenView(0, false);
    Run(0.3);
    level->OpenView(1, false);
    Run(1.0);
    ASSERT_EQ(completeTimes.size(), 1u);
    // View 1 is opened at 0.3 s and its flight takes 0.6 s, so the one completion is due at 0.9 s.
    // View 0 would have reported at 0.6 s had its flight not been replaced. The tolerance is two
    // frames.
    EXPECT_NEAR(completeTimes[0] - start, 0.3 + 0.6, 1.0 / 30);
    EXPECT_EQ(levelEvents.back(), std::make_pair(LevelEvent::OpenViewComplete, 1));
}

TEST_F(LevelTest, ACutSceneViewThatCannotOpenDoesNotBlockInput) {
    AddMovement();
    level->Init();
    level->EnableView(2, false);
    level->ShowCutScene(2, 0, false);
    // The flag must not stay set when the view is refused: nothing would ever end that cut scene,
    // and taps would stay blocked.
    EXPECT_FALSE(level->isInCutScene);
    level->EnableView(2, true);
    level->ShowCutScene(2, 0.5f, true);
    level->Activate(false); // paused before the delay ends: the view is refused
    // The 0.5 s delay runs out during the pause. The view is refused then and not kept for later,
    // so resuming opens nothing.
    Run(0.6);
    level->Activate(true);
    EXPECT_FALSE(level->isInCutScene);
    EXPECT_FALSE(level->currentView);
    level->InteractableClicked(exit);
    EXPECT_EQ(log.Count("player.ToHotspot"), 1) << "taps still reach the player";

    level->ShowCutScene(2, 0, false);
    EXPECT_TRUE(level->isInCutScene);
    Run(1.1);
    EXPECT_FALSE(level->isInCutScene) << "the cut scene ended after its duration";
    EXPECT_FALSE(level->currentView);
}

TEST_F(LevelTest, AnExitTapBlocksFurtherTapsOnlyOnceTheWalkStarted) {
    AddMovement();
    level->Init();
    movement->acceptWalks = false;
    level->InteractableClicked(exit);
    EXPECT_FALSE(level->exitClicked());
    movement->acceptWalks = true;
    level->InteractableClicked(exit);
    EXPECT_TRUE(level->exitClicked());
    level->InteractableClicked(exit);
    // Three taps, two calls: the refused one is logged too, the accepted one sets exitClicked, and
    // the third is stopped before it reaches the player.
    EXPECT_EQ(log.Count("player.ToHotspot"), 2);
}

TEST_F(LevelTest, AFloorTapOnTheViewsOwnHotspotStaysInTheView) {
    AddMovement();
    engine::Screen::SetSize(800, 600);
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->tag = "MainCamera";
    eye->AddComponent<engine::Camera>();
    // Looks along the z axis at the hotspot in the origin, so the middle of the 800 by 600 screen,
    // (400, 300), hits its box and (20, 20) misses it.
    eye->transform()->SetPosition({0, 0, -10});
    auto* hotspot = engine::GameObject::Create("Hotspot")->AddComponent<Interactable>();
    hotspot->gameObject()->AddComponent<engine::BoxCollider>();
    level->views[0]->interactable = hotspot;
    level->Init();
    level->OpenView(0, false);
    camera->current = IGameCamera::CameraMode::View;
    // With the hotspot off, an ordinary hit test would pass it by. The level has to find the tap
    // on it all the same, and must not leave the collider switched on afterwards.
    hotspot->Enable(false); // hotspots of an open view are off

    engine::PointerEventData onHotspot;
    onHotspot.position = {400, 300};
    level->FloorClicked(onHotspot);
    EXPECT_EQ(log.Count("player.Walk"), 0);
    EXPECT_EQ(level->currentView.get(), level->views[0].get());
    EXPECT_FALSE(hotspot->collider->enabled()) << "the hotspot's tap area is left as it was";

    engine::PointerEventData beside;
    beside.position = {20, 20};
    level->FloorClicked(beside);
    EXPECT_EQ(log.Count("player.Walk"), 1);
    EXPECT_FALSE(level->currentView) << "the walk leaves the view";
}

TEST_F(LevelTest, FloorTapsDuringAViewFlightAreIgnored) {
    AddMovement();
    level->Init();
    level->OpenView(0, false);
    // OpenView has left the fake camera in Zooming, and that is what makes the level ignore this
    // tap.
    level->FloorClicked({});
    EXPECT_EQ(log.Count("player.Walk"), 0);
    camera->current = IGameCamera::CameraMode::View;
    level->FloorClicked({});
    EXPECT_EQ(log.Count("player.Walk"), 1) << "a walk-on-floor view without a hotspot lets the player walk";
}

// Items are only tokens here: the level hands them back to the inventory to learn their ids.
struct TokenInventory : IItemInventory {
    std::map<const InventoryItem*, std::string> ids;
    void CollectItem(const std::string&, const engine::Vec3&, bool, bool) override {}
    std::string GetSelectedItemType() const override { return "none"; }
    void RemoveItemOfType(const std::string&) override {}
    int GetSlotPositionOfType(const std::string&) const override { return -1; }
    // Throws for an item that is not in the map, so a pointer the test did not hand out fails
    // loudly.
    std::string ItemIdOf(const InventoryItem* item) const override { return ids.at(item); }
};

TEST_F(LevelTest, SelectingAnItemOpensItsPopUpOnceAndDeselectingLeavesIt) {
    using Inv = EventManager::InventoryEventType;
    level->views[1]->isPopup = true;
    level->views[1]->inventoryItemId = "Key04";
    TokenInventory inventory;
    // Two bytes lend two distinct addresses to act as items. Nothing here reads an item through
    // them; they serve only as keys of the id map.
    char tokens[2] = {};
    auto* key = reinterpret_cast<InventoryItem*>(&tokens[0]);
    auto* rope = reinterpret_cast<InventoryItem*>(&tokens[1]);
    inventory.ids = {{key, "Key04"}, {rope, "Rope04"}};
    // Set before Init so that the inventory is already there when the level starts.
    Services().inventory.Set(&inventory, nullptr);
    level->Init();
    level->OpenView(0, false);
    camera->current = IGameCamera::CameraMode::View;

    // The rope's id matches no view, so view 0 stays. The key's id is that of view 1, which opens
    // as a pop-up and remembers view 0 as its parent; deselecting the key follows that link back.
    EventManager::FireInventoryEvent(Inv::Select, rope); // no pop-up for this item
    EXPECT_EQ(level->currentView.get(), level->views[0].get());
    EventManager::FireInventoryEvent(Inv::Select, key);
    ASSERT_EQ(level->currentView.get(), level->views[1].get());
    EXPECT_EQ(level->views[1]->parent.get(), level->views[0].get());
    camera->current = IGameCamera::CameraMode::View;
    // The current view would look the same after a second opening, so the number of events is
    // compared instead.
    const auto opened = levelEvents.size();
    EventManager::FireInventoryEvent(Inv::Select, key);
    EXPECT_EQ(levelEvents.size(), opened) << "an open pop-up is not opened again";
    EventManager::FireInventoryEvent(Inv::Deselect, key);
    EXPECT_EQ(level->currentView.get(), level->views[0].get()) << "back to the view it was opened from";
    Services().inventory.Reset();
}

} // namespace
