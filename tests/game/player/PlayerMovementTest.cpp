/*
 * Checks how the player reacts to taps on the floor and on hotspots: walking, refusing,
 * triggering, teleporting and climbing stairs. Tests use the world of PlayerFixture, where the
 * player starts at (0, 0, -6), and read the outcome from the position, the destination, the
 * interaction counters and handleInput. A hotspot out of reach triggers on arrival and then holds
 * input for a while, so several tests check the same state at different moments.
 */
#include "tests/game/player/PlayerFixture.h"

#include <glm/glm.hpp>

namespace {

using Kind = Interactable::ReactionType;

// Ground distance: the mesh surface sits a little above the floor planes.
float Flat(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

struct RetargetCase {
    // Distance of the second tap from the current destination; the limit lies between 0.4 and 0.6.
    float offset;
    bool retargets;
};

TEST_F(PlayerFixture, FloorTapsNearTheDestinationAreIgnored) {
    for (const RetargetCase c : {RetargetCase{0.4f, false}, RetargetCase{0.6f, true}}) {
        TapFloor({3, 0, 2});
        // Read back from the movement instead of using the tapped point, because the destination
        // may have been placed on the mesh surface.
        const engine::Vec3 before = movement->destinationPosition;
        TapFloor(before + engine::Vec3(c.offset, 0, 0));
        EXPECT_EQ(glm::distance(movement->destinationPosition, before) > 0.5f, c.retargets) << c.offset;
        TapFloor({-5, 0, 0}); // somewhere else before the next case
    }
}

TEST_F(PlayerFixture, FloorTapWalksThereAndOffMeshTapsAreIgnored) {
    TapFloor({4, 0, 2});
    Run(0.5f);
    EXPECT_TRUE(movement->isWalking());
    EXPECT_GT(PlayerMovement::playerSpeed, 0.5f);
    // The path is about 8.9 units long, so the player has time to arrive and stop.
    Run(6);
    EXPECT_LT(glm::distance(position(), engine::Vec3(4, 0, 2)), 0.15f);
    EXPECT_FALSE(movement->isWalking());

    const engine::Vec3 before = movement->destinationPosition;
    // The nearest floor ends at z = 19, 41 units short of this point.
    TapFloor({4, 0, 60}); // nothing walkable within reach
    EXPECT_EQ(movement->destinationPosition, before);
}

TEST_F(PlayerFixture, AFloorPointAtTheOriginIsRefusedWithoutBecomingTheDestination) {
    const engine::Vec3 before = movement->destinationPosition;
    // The origin lies in the middle of the walkable ground, so it is refused for its value and not
    // for being out of reach.
    TapFloor({0, 0, 0});
    EXPECT_EQ(movement->destinationPosition, before);
    Run(0.5f);
    EXPECT_LT(Flat(position(), engine::Vec3(0, 0, -6)), 0.01f);
}

TEST_F(PlayerFixture, AHotspotWithinReachTriggersAtOnceWithoutArrival) {
    // About 0.28 units from the player, so the trigger comes within the click call itself and no
    // walk or arrival event follows.
    CountingHotspot* hotspot = Hotspot({0.2f, 0, -5.8f});
    ASSERT_TRUE(movement->OnInteractableClick(hotspot));
    EXPECT_EQ(hotspot->interactions, 1);
    EXPECT_EQ(movement->currentInteractable.get(), nullptr);
    Run(0.3f);
    EXPECT_EQ(arrivals, 0);
    EXPECT_LT(Flat(position(), engine::Vec3(0, 0, -6)), 0.01f);
}

TEST_F(PlayerFixture, WalkingToAHotspotTriggersItOnArrivalThenHoldsInput) {
    CountingHotspot* hotspot = Hotspot({3, 0, -3});
    ASSERT_TRUE(movement->OnInteractableClick(hotspot));
    // Stops on the very frame of the trigger, so that the hold is examined from its beginning.
    for (int frame = 0; frame < 600 && hotspot->interactions == 0; ++frame)
        engine.Step(FRAME);
    ASSERT_EQ(hotspot->interactions, 1);
    EXPECT_EQ(arrivals, 1);
    // The final approach slides the body and the agent together right onto the spot.
    EXPECT_LT(Flat(position(), engine::Vec3(3, 0, -3)), 0.02f);
    EXPECT_LT(glm::distance(agent->agent().position(), position()), 0.02f);

    EXPECT_FALSE(movement->handleInput);
    // During the hold, a floor tap changes nothing and a hotspot click returns false; the
    // destination stays at the spot.
    TapFloor({-4, 0, 0});
    EXPECT_FALSE(movement->OnInteractableClick(hotspot));
    EXPECT_LT(glm::distance(movement->destinationPosition, engine::Vec3(3, 0, -3)), 0.01f);
    Run(0.6f);
    EXPECT_TRUE(movement->handleInput);
    EXPECT_EQ(hotspot->interactions, 1);
}

TEST_F(PlayerFixture, DoubleTapOnTheSameHotspotTeleportsFromAfar) {
    CountingHotspot* hotspot = Hotspot({0, 0, -1}); // 5 units away
    ASSERT_TRUE(movement->OnInteractableClick(hotspot));
    Run(0.2f);
    ASSERT_TRUE(movement->OnInteractableClick(hotspot));
    // The teleport clears the time of the last click, so a third tap is not paired with the
    // second.
    EXPECT_EQ(movement->lastClickedTime, 0);
    // Counted from the second tap, the player has moved by 0.35 s, the hotspot has triggered by
    // 0.45 s, input is still held at 0.65 s and is free by 1.15 s.
    Run(0.35f);
    EXPECT_LT(glm::distance(position(), engine::Vec3(0, 0, -1)), 0.05f);
    Run(0.1f);
    EXPECT_EQ(hotspot->interactions, 1);
    // The hold of the teleport must not end the newer hold of the arrival early.
    Run(0.2f);
    EXPECT_FALSE(movement->handleInput);
    Run(0.5f);
    EXPECT_TRUE(movement->handleInput);
}

TEST_F(PlayerFixture, DoubleTapCloseByIsASingleTap) {
    CountingHotspot* hotspot = Hotspot({0, 0, -5.1f}); // 0.9 units away
    ASSERT_TRUE(movement->OnInteractableClick(hotspot));
    Run(0.1f);
    ASSERT_TRUE(movement->OnInteractableClick(hotspot));
    // A time that is still set shows that the second tap was taken as a single one.
    EXPECT_GT(movement->lastClickedTime, 0);
    EXPECT_GT(glm::distance(position(), engine::Vec3(0, 0, -5.1f)), 0.5f); // walking, not jumped
}

TEST_F(PlayerFixture, ATapOnAnotherHotspotSoonAfterIsANewWalkNotATeleport) {
    CountingHotspot* first = Hotspot({5, 0, -6});
    CountingHotspot* second = Hotspot({-5, 0, -6});
    // Only walking can bring the player to this hotspot, so a trigger here means that the new walk
    // replaced the first.
    second->canTeleport = false;
    movement->OnInteractableClick(first);
    Run(0.2f);
    movement->OnInteractableClick(second);
    for (int frame = 0; frame < 600 && second->interactions == 0; ++frame)
        engine.Step(FRAME);
    EXPECT_EQ(first->interactions, 0);
    EXPECT_EQ(second->interactions, 1);
    EXPECT_LT(glm::distance(position(), engine::Vec3(-5, 0, -6)), 0.05f);
}

TEST_F(PlayerFixture, StairsAreClimbedToTheirEndAndTriggerOnce) {
    CountingHotspot* stairs = Hotspot({0, 0, 8.5f}, Kind::Stairs);
    engine::GameObject* end = engine::GameObject::Create("End");
    // The middle of the raised floor, beyond the link's end at z = 13.5, so the player has to walk
    // on after the climb.
    end->transform()->SetPosition({0, 3, 16});
    stairs->endLocation = end->transform();
    ASSERT_TRUE(movement->OnInteractableClick(stairs));
    int climbFrames = 0;
    bool inputBlocked = false;
    // Runs the full 40 s without leaving early, so that a second trigger would show up in the
    // count.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        engine.Step(FRAME);
        if (!agent->agent().isOnOffMeshLink())
            continue;
        // Remembers whether input was blocked at some point of the climb, as it is free again by
        // the end.
        inputBlocked = inputBlocked || !movement->handleInput;
        // Stairs slow down a moment after the climb begins.
        if (++climbFrames > 12) {
            EXPECT_LE(agent->agent().speed, PlayerMovement::CLIMB_SPEED + 1e-4f);
        }
    }
    // More than a second on the link, which also proves that the speed check in the loop has run.
    EXPECT_GT(climbFrames, 60);
    EXPECT_TRUE(inputBlocked);
    EXPECT_EQ(stairs->interactions, 1);
    EXPECT_LT(glm::distance(position(), engine::Vec3(0, 3, 16)), 0.2f);
    EXPECT_TRUE(movement->handleInput);
}

} // namespace
