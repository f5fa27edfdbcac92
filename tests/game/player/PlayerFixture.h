/*
 * Sets up a small walkable world for the player tests and gives them helpers to tap the floor,
 * place hotspots and let time pass. SetUp builds the navigation mesh first, then the player with
 * its agent and movement, and finally listens for arrivals. Taps go straight to PlayerMovement,
 * without input or ray casting, and Run advances the engine in fixed frames so that the player
 * walks. Derived fixtures have to call SetUp and TearDown of this one.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshRegistry.h"
#include "engine/mesh/Primitives.h"
#include "engine/nav/scene/NavArea.h"
#include "engine/nav/scene/NavLink.h"
#include "engine/nav/scene/NavMeshAgent.h"
#include "engine/nav/scene/NavSurface.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/EventManager.h"
#include "game/interaction/Interactable.h"
#include "game/player/PlayerMovement.h"

#include <gtest/gtest.h>

// A hotspot that counts its triggers instead of asking a level to react.
class CountingHotspot : public Interactable {
public:
    int interactions = 0;
    void Interact() override { ++interactions; }
};

// A 20 x 20 ground with a raised floor reached by stairs, and the player standing on the ground
// at (0, 0, -6).
struct PlayerFixture : ::testing::Test {
    static constexpr float FRAME = 1.0f / 60.0f;
    engine::Engine engine;
    PlayerMovement* movement = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    int arrivals = 0;

    void SetUp() override {
        EventManager::ResetForTests();
        auto* surface = engine::GameObject::Create("Floors")->AddComponent<engine::NavSurface>();
        AddFloor(surface, {0, 0, 0}, 20, 20);
        AddFloor(surface, {0, 3, 16}, 6, 6);
        engine::GameObject* stairs = engine::GameObject::Create("Stairs", surface->transform());
        auto* link = stairs->AddComponent<engine::NavLink>();
        // The ground ends at z = 10 and the raised floor begins at z = 13, so this link is the
        // only way across. Both of its ends lie inside a floor.
        link->start = {0, 0, 9};
        link->end = {0, 3, 13.5f};
        // Built once the floors and the link are in place, since the mesh is made from them.
        ASSERT_TRUE(surface->BuildNavMesh());

        engine::GameObject* player = engine::GameObject::Create("Player");
        player->transform()->SetPosition({0, 0, -6});
        agent = player->AddComponent<engine::NavMeshAgent>();
        agent->agent().speed = PlayerMovement::WALK_SPEED;
        agent->agent().stoppingDistance = 0.1f;
        movement = player->AddComponent<PlayerMovement>();
        movement->agent = agent;
        // The agent is off while Init puts the player in place, and is switched on again once the
        // position is final.
        agent->SetEnabled(false);
        movement->Init({0, 0, -6}, engine::Quat(1, 0, 0, 0));
        agent->SetEnabled(true);
        EventManager::OnLevelEvent.Add(&CountArrival);
        // Has to point at this test's counter before the first arrival, because CountArrival
        // writes through it unchecked.
        arrivalCounter() = &arrivals;
        Run(FRAME);
    }
    void TearDown() override { EventManager::ResetForTests(); }

    // Returns a reference to the pointer itself, so that SetUp can assign it. It exists because
    // the listener is a static function and cannot see the fixture's members.
    static int*& arrivalCounter() {
        static int* counter = nullptr;
        return counter;
    }
    static void CountArrival(EventManager::LevelEventType type, Level*, EventPayload) {
        if (type == EventManager::LevelEventType::PlayerArrived)
            ++*arrivalCounter();
    }

    void AddFloor(engine::NavSurface* surface, const engine::Vec3& at, float width, float depth) {
        engine::GameObject* floor = engine::GameObject::Create("Floor", surface->transform());
        floor->transform()->SetPosition(at);
        floor->AddComponent<engine::MeshRenderer>()->mesh =
            engine.Service<engine::MeshRegistry>().Add(engine::MakePlane(width, depth));
        floor->AddComponent<engine::NavArea>();
    }

    CountingHotspot* Hotspot(const engine::Vec3& spot,
                             Interactable::ReactionType kind = Interactable::ReactionType::View) {
        engine::GameObject* object = engine::GameObject::Create("Hotspot");
        // The object stands one unit beyond the spot, while its child marks the spot itself. A
        // test can thus tell walking to the interaction location from walking to the object.
        object->transform()->SetPosition(spot + engine::Vec3(0, 0, 1));
        auto* hotspot = object->AddComponent<CountingHotspot>();
        engine::GameObject* location = engine::GameObject::Create("InteractionLocation", object->transform());
        location->transform()->SetPosition(spot);
        hotspot->interactionLocation = location->transform();
        hotspot->reactionType = kind;
        return hotspot;
    }

    void TapFloor(const engine::Vec3& at) {
        engine::PointerEventData data;
        data.worldPosition = at;
        // Marks the position as filled in, as a real hit on the floor would.
        data.hasWorldPosition = true;
        movement->OnGroundClick(data);
    }
    engine::Vec3 position() const { return movement->transform()->position(); }
    void Run(float seconds) {
        // The margin keeps rounding in the summed time from adding a step, so Run(FRAME) is
        // exactly one frame.
        for (float t = 0; t < seconds - 1e-4f; t += FRAME)
            engine.Step(FRAME);
    }
};
