/*
 * Assembles a small level 1 in code, wiring views, hotspots and props into the fields a scene
 * would otherwise fill. SetUp stops short of calling Init on the level: a test first adds the
 * components it needs with AddComponentTo, then calls level->Init() and moves time on with Run.
 * The helpers at the end read back what a player would notice, such as which hotspots can be
 * tapped, which view is open and where walking is allowed.
 */
#pragma once
// Level 1 on its own: its views at their ids (1 an extra puzzle, 2 a plain view, 8 and 9 the cut
// scenes), nine hotspots, three bars, the two stones, the door, a level camera and a player
// with a navigation agent.  Views are filled in by the tests that need them.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/scene/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/components/Puzzle.h"
#include "game/core/EventManager.h"
#include "game/interaction/Interactable.h"
#include "game/levels/level01/ContainerView.h"
#include "game/levels/level01/DoorLockView.h"
#include "game/levels/level01/DoorView.h"
#include "game/levels/level01/FishermanView.h"
#include "game/levels/level01/HandleView.h"
#include "game/levels/level01/Level1.h"
#include "game/levels/level01/StoneView.h"
#include "game/platform/AnalyticsManager.h"
#include "tests/game/world/FakeSubsystems.h"

#include <gtest/gtest.h>

struct Level1Fixture : ::testing::Test {
    static constexpr int BAR_COUNT = 3;
    // Local height of a bar once it has fallen; the bars start at 0.
    static constexpr float BARS_DOWN = -3.55f;

    // Declared first, so it is built before the other members and destroyed after them, the call
    // log included.
    engine::Engine engine;
    CallLog log;
    engine::GameObject* root = nullptr;
    Level1* level = nullptr;
    FakeCamera* camera = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    ContainerView* container = nullptr;
    Puzzle* extraPuzzle = nullptr;
    StoneView* stoneView = nullptr;
    HandleView* handleView = nullptr;
    FishermanView* fishermanView = nullptr;
    DoorLockView* doorLock = nullptr;
    engine::GameObject* hidden = nullptr;

    void SetUp() override {
        EventManager::ResetForTests();
        // The fakes write to this test's log through a global pointer. TearDown clears it because
        // the log dies with the fixture.
        fakeLog = &log;
        root = engine::GameObject::Create("Level1");
        level = root->AddComponent<Level1>();
        level->id = 1;
        // AddView numbers the views in order of creation: container 0, extra puzzle 1, screw room
        // 2, stones 3, handle 4, door 5, fisherman 6, door lock 7, cut scenes 8 and 9. Level1's
        // view constants rely on these numbers, so a new view belongs at the end.
        container = AddView<ContainerView>("ContainerView");
        extraPuzzle = AddView<Puzzle>("ExtraPuzzle");
        AddView<View>("ScrewRoomView");
        stoneView = AddView<StoneView>("StoneView");
        handleView = AddView<HandleView>("HandleView");
        AddView<DoorView>("DoorView");
        fishermanView = AddView<FishermanView>("FishermanView");
        doorLock = AddView<DoorLockView>("DoorLockView");
        for (const char* name : {"StonesCutScene", "BarsCutScene"}) {
            View* shot = AddView<View>(name);
            shot->isCutScene = true;
            // Tests that wait for a cut scene to end count on these three seconds.
            shot->duration = 3;
        }
        // Runs up to and including EXIT, because hotspot ids are indices into
        // level->interactables.
        for (int i = 0; i <= Level1::EXIT; ++i) {
            engine::GameObject* spot = Child(root, "Hotspot" + std::to_string(i));
            spot->AddComponent<engine::BoxCollider>();
            auto* hotspot = spot->AddComponent<Interactable>();
            hotspot->reactionType =
                i == Level1::EXIT ? Interactable::ReactionType::Exit : Interactable::ReactionType::View;
            level->interactables.push_back(hotspot);
        }
        for (int i = 0; i < BAR_COUNT; ++i)
            level->bars.push_back(Child(root, "Bar" + std::to_string(i)));
        level->bigStone = Child(root, "BigStone");
        level->smallStone = Child(root, "SmallStone");
        level->door = Child(root, "Door");
        hidden = Child(root, "Corkscrew");
        level->itemsToHide.push_back(hidden);
        camera = Child(root, "Camera")->AddComponent<FakeCamera>();
        level->gameCamera = camera->gameObject();
        engine::GameObject* player = engine::GameObject::Create("Player");
        agent = player->AddComponent<engine::NavMeshAgent>();
        player->AddComponent<FakeMovement>();
        level->player = player;
        // The areas open at the start. Later events replace this mask, which tests read through
        // WalkableAreas.
        level->startNavigationMask = 1;
    }
    void TearDown() override {
        fakeLog = nullptr;
        EventManager::ResetForTests();
    }

    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        return engine::GameObject::Create(name, parent->transform());
    }
    template <class T> T* AddView(const std::string& name) {
        auto* view = Child(root, name)->AddComponent<T>();
        // The size before the push is the index the view is about to get, so id and index agree.
        view->id = static_cast<int>(level->views.size());
        level->views.push_back(view);
        return view;
    }
    // A component of the given id under parent, made part of the view.
    template <class T>
    T* AddComponentTo(View* view, const std::string& id, engine::GameObject* parent = nullptr) {
        auto* component = Child(parent ? parent : view->gameObject(), id)->AddComponent<T>();
        // Views tell their components apart by this id, so it has to match the constant the view
        // looks for.
        component->componentId = id;
        view->components.push_back(component);
        return component;
    }

    Interactable* Hotspot(int id) const { return level->GetInteractable(id); }
    // Looks at the collider and not at isEnabled: a hotspot can already be enabled while an open
    // view or cut scene keeps its collider off.
    bool Tappable(int id) const {
        const Interactable* hotspot = Hotspot(id);
        return hotspot->collider && hotspot->collider->enabled();
    }
    // Gives -1 while no view is open.
    int CurrentViewId() const { return level->currentView ? level->currentView->id : -1; }
    uint32_t WalkableAreas() const { return agent->agent().areaMask(); }

    void Run(double seconds) {
        // Rounds to whole frames of 1/60 s, so 0.95 s is 57 steps and 1.05 s is 63. Adding a half
        // keeps a product just under a whole number from losing a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            engine.Step(1 / 60.f);
    }
};
