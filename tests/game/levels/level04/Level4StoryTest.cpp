/*
 * Plays the level's story in short pieces: the bar and the chimney, the roof tiles, the elevator's
 * rise, the lever, the door's lock and the power. A typical test wires the parts it needs, calls
 * level->Init, triggers a target with Act or completes a view directly, then steps time with Run
 * and checks what changed. The waits sit just short of or just past the moment a delayed step is
 * due and add up over a test, so changing a delay in the level means changing them too.
 */
#include "Level4Fixture.h"

namespace {

using Level4StoryTest = Level4Fixture;

// How far the object is turned from its rest, whichever way.
float TurnedDegrees(engine::GameObject* object) {
    // The angle of a quaternion can come out anywhere from 0 to 360 degrees, so the shorter way
    // round is taken: 330 becomes 30. Full turns are lost and so is the direction, which means a
    // swing to either side gives the same number.
    const float degrees = glm::degrees(glm::angle(object->transform()->localRotation()));
    return std::min(degrees, 360 - degrees);
}

TEST_F(Level4StoryTest, TheChimneyAndTheElevatorStartClosedAndTheirRidersAreAttached) {
    engine::GameObject* light = Child(root, "Light");
    // The light is off before Init, so finding it on afterwards shows that Init lit it.
    light->SetActive(false);
    level->levelPointLights.push_back(light);
    level->Init();
    for (int id : {Level4::CHIMNEY, Level4::ELEVATOR})
        EXPECT_FALSE(Tappable(id)) << "hotspot " << id;
    for (int id : {Level4::WOODENBAR, Level4::GIRL, Level4::DOOR})
        EXPECT_TRUE(Tappable(id)) << "hotspot " << id;
    EXPECT_EQ(level->roofTiles1Used->transform()->parent(), level->platform->transform());
    EXPECT_EQ(level->roofTiles2Used->transform()->parent(), level->platform->transform());
    EXPECT_EQ(level->girl->transform()->parent(), level->elevator->transform());
    EXPECT_TRUE(light->activeSelf());
}

TEST_F(Level4StoryTest, TheBarOpensTheWayToTheChimney) {
    auto* slider = Child(root, "Bolt")->AddComponent<Slider>();
    // This hint and the chimney's start off, so that finding them on at the end shows that using
    // the bar turned them on.
    slider->hintEnabled = false;
    level->chimneyLockSlider1 = slider;
    chimney->hintEnabled = false;
    level->Init();
    Act(AddTouchable(Level4::WOODEN_BAR_TARGET, Touchable::TouchableType::UseTarget));
    EXPECT_FALSE(Tappable(Level4::WOODENBAR));
    EXPECT_TRUE(Hotspot(Level4::WOODENBAR)->gameObject()->activeSelf())
        << "the spot goes half a second later";
    // Just past the half second after which the spot is hidden; until then it is only untappable,
    // which is why the two states are checked apart.
    Run(0.55);
    EXPECT_FALSE(Hotspot(Level4::WOODENBAR)->gameObject()->activeSelf());
    EXPECT_TRUE(Tappable(Level4::CHIMNEY));
    EXPECT_EQ(agent->agent().areaMask(), static_cast<uint32_t>(Level4::CHIMNEY_AREA));
    EXPECT_TRUE(chimney->hintEnabled);
    EXPECT_TRUE(slider->hintEnabled);
    EXPECT_EQ(AnalyticsManager::lastEvent(), "Level4_UseWoodenBar");
}

// After each stack the target takes whichever tile item the player still holds.
struct TileLeftCase {
    const char* name;
    std::set<std::string> held;
    std::string accepted;
};

class TheTileLeftTest : public Level4Fixture, public ::testing::WithParamInterface<TileLeftCase> {};

TEST_P(TheTileLeftTest, TheTargetTakesTheTileLeft) {
    level->Init();
    items.held = GetParam().held;
    // An id that no case expects, so the target's later change can be told from a value it already
    // had.
    tilesTarget->itemId = "none";
    Act(tilesTarget);
    EXPECT_TRUE(level->roofTiles1Used->activeSelf());
    Run(0.15);
    EXPECT_EQ(tilesTarget->itemId, "none") << "it looks a moment later";
    // The two waits make 0.25 seconds, so the target must choose its next item between 0.15 and
    // 0.25 seconds after the stack is placed.
    Run(0.1);
    EXPECT_EQ(tilesTarget->itemId, GetParam().accepted);
    // At 0.75 seconds in all the platform has finished sinking under one stack.
    Run(0.5);
    EXPECT_NEAR(LocalZ(level->platform.get()), Level4::PLATFORM_ONE_STACK, 1e-4);
    EXPECT_EQ(CurrentViewId(), -1) << "one stack does not lift the elevator";
}

// A held tile is the one accepted. With nothing held the target settles on Tiles042, so the empty
// case also fixes what the fallback is.
INSTANTIATE_TEST_SUITE_P(Held, TheTileLeftTest,
                         ::testing::Values(TileLeftCase{"TheFirst", {"Tiles041"}, "Tiles041"},
                                           TileLeftCase{"TheSecond", {"Tiles042"}, "Tiles042"},
                                           TileLeftCase{"NoneYet", {}, "Tiles042"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Level4StoryTest, PickingUpAndSelectingATileMakesTheTargetTakeIt) {
    auto* stack1 = AddTouchable(Level4::tilesPickupTarget1, Touchable::TouchableType::Pickable);
    auto* stack2 = AddTouchable(Level4::tilesPickupTarget2, Touchable::TouchableType::Pickable);
    tilesTarget->hintEnabled = false;
    level->Init();
    // The second stack is picked up first, so the target has to follow the latest pickup and
    // cannot pass by going through the stacks in a fixed order.
    Act(stack2);
    EXPECT_EQ(tilesTarget->itemId, Level4::TILES2_ITEM);
    EXPECT_FALSE(tilesTarget->hintEnabled) << "the hint waits for both stacks";
    Act(stack1);
    EXPECT_EQ(tilesTarget->itemId, Level4::TILES1_ITEM);
    EXPECT_TRUE(tilesTarget->hintEnabled);
    // The last pickup left the target on the first tile, so only the Select event can bring it
    // back to the second.
    items.selected = Level4::TILES2_ITEM;
    // The bar names the selected item by its id; the widget itself is not looked at.
    EventManager::OnInventoryEvent.Fire(EventManager::InventoryEventType::Select,
                                        reinterpret_cast<InventoryItem*>(&items));
    EXPECT_EQ(tilesTarget->itemId, Level4::TILES2_ITEM);
}

TEST_F(Level4StoryTest, TheSecondStackRaisesTheElevatorWithTheGirlAtOnce) {
    elevatorView->hintEnabled = false;
    level->Init();
    const float girlStart = level->girl->transform()->position().y;
    Act(tilesTarget);
    // Long enough for the target to have chosen its next item, which it does within 0.25 seconds,
    // before it is used again.
    Run(0.6);
    Act(tilesTarget);
    EXPECT_EQ(CurrentViewId(), Level4::ELEVATOR_CUT_SCENE) << "the ride is shown at once";
    EXPECT_EQ(AnalyticsManager::lastEvent(), "Level4_PlaceBothTiles");
    Run(0.95);
    EXPECT_FLOAT_EQ(LocalY(level->elevator.get()), Level4::ELEVATOR_DOWN_Y) << "it starts after a second";
    // With the wait before it this makes 4.05 seconds: about one of delay and at most three of
    // rising. The cut scene lasts 4.5, so it may still be on screen when the checks below run.
    Run(3.1);
    EXPECT_FLOAT_EQ(LocalY(level->elevator.get()), Level4::ELEVATOR_UP_Y);
    EXPECT_FLOAT_EQ(LocalZ(level->platform.get()), Level4::PLATFORM_ELEVATOR_UP);
    // World height is compared, because the girl's local height does not change while the
    // elevator, her parent, carries her.
    EXPECT_NEAR(level->girl->transform()->position().y - girlStart,
                Level4::ELEVATOR_UP_Y - Level4::ELEVATOR_DOWN_Y, 1e-4);
    // The cog turns 756 degrees, which is two full turns and 36 more, and only the 36 can be read
    // from its rotation.
    EXPECT_NEAR(TurnedDegrees(level->cog1.get()), 756 - 720, 1e-2);
    // The spot may not be tappable while the cut scene is shown, so either state passes here; the
    // next check looks at the spot's own flag.
    EXPECT_TRUE(Tappable(Level4::ELEVATOR) || CurrentViewId() == Level4::ELEVATOR_CUT_SCENE);
    EXPECT_TRUE(Hotspot(Level4::ELEVATOR)->isEnabled);
    EXPECT_FALSE(Hotspot(Level4::GIRL)->isEnabled) << "she has ridden out of reach";
    EXPECT_TRUE(elevatorView->hintEnabled) << "its shutter may be hinted and skipped now";
}

// Before the power the lever only swings a little and back; after it, it rides the player down.
TEST_F(Level4StoryTest, TheLeverWithoutPowerSwingsFifteenDegreesAndBack) {
    level->Init();
    Act(leverTouch);
    Run(0.55);
    EXPECT_NEAR(TurnedDegrees(level->lever.get()), 15, 0.1);
    // Switched off by hand halfway, so that finding it enabled after the swing back shows that the
    // level enabled it again.
    leverTouch->Enable(false);
    Run(0.55);
    EXPECT_NEAR(TurnedDegrees(level->lever.get()), 0, 0.1);
    EXPECT_TRUE(leverTouch->isEnabled) << "it can be pulled again";
    EXPECT_FALSE(level->playerRiding());
    // This brings the time since the pull to 6.1 seconds, more than the 5.6 in which the powered
    // ride below ends the level, so a ride begun by mistake would show.
    Run(5);
    EXPECT_FALSE(level->complete());
}

TEST_F(Level4StoryTest, TheLeverWithPowerRidesThePlayerDownAndEndsTheLevel) {
    // The elevator is put at the top before Init, as if both stacks had been placed, so the ride
    // has somewhere to go down from.
    level->elevator->transform()->SetLocalPosition({0, Level4::ELEVATOR_UP_Y, 0});
    level->Init();
    // Taken in world space, since the player's parent changes during the ride and local heights
    // before and after would not compare.
    const float playerStart = player->transform()->position().y;
    // This call is the only difference in power between this pull and the one in the test above.
    level->ReadyElevator();
    Act(leverTouch);
    Run(0.55);
    EXPECT_NEAR(TurnedDegrees(level->lever.get()), 60, 0.1);
    EXPECT_TRUE(level->playerRiding());
    EXPECT_EQ(player->transform()->parent(), level->elevator->transform());
    EXPECT_FALSE(agent->enabled()) << "the cabin carries the player";
    // Now 1.6 seconds after the pull: the lever has finished its swing and the final cut scene has
    // begun.
    Run(1.05);
    EXPECT_EQ(CurrentViewId(), Level4::ELEVATOR_CUT_SCENE);
    EXPECT_TRUE(ride->isFinal);
    Run(2.5);
    EXPECT_LT(player->transform()->position().y, playerStart) << "riding down";
    EXPECT_FALSE(level->complete());
    // The ride is still under way at 4.1 seconds and over by 5.6, when the level completes, the
    // player returns to the old parent and the agent is switched on again.
    Run(1.5);
    EXPECT_TRUE(level->complete());
    EXPECT_FLOAT_EQ(LocalY(level->elevator.get()), Level4::ELEVATOR_DOWN_Y);
    EXPECT_EQ(player->transform()->parent(), playerHome->transform());
    EXPECT_TRUE(agent->enabled()) << "walking again at the bottom";
    EXPECT_EQ(CurrentViewId(), Level4::ELEVATOR_CUT_SCENE) << "the final shot stays";
}

TEST_F(Level4StoryTest, ThePliersPointTheHintsAtTheDoorAndItsLock) {
    auto* lockTarget = AddTouchable(Level4::LOCKPICK_TARGET, Touchable::TouchableType::UseTarget);
    lockTarget->hintEnabled = false;
    level->doorLockpickTarget = lockTarget;
    // Init leaves these hints to the pickup, so they are turned off here to make the change
    // visible.
    for (int id : {Level4::DOOR, Level4::ROOF_DOORLOCK_VIEW})
        level->GetView(id)->hintEnabled = false;
    level->Init();
    Act(AddTouchable(Level4::PLIERS_PICKUP_TARGET, Touchable::TouchableType::Pickable));
    EXPECT_TRUE(lockTarget->hintEnabled);
    EXPECT_TRUE(level->GetView(Level4::DOOR)->hintEnabled);
    EXPECT_TRUE(lock->hintEnabled) << "the lock's skip is for sale once the lockpick can be made";
}

TEST_F(Level4StoryTest, ThePickedLockOpensTheDoorAndShowsTheTiles) {
    auto* lockTarget = AddTouchable(Level4::LOCKPICK_TARGET, Touchable::TouchableType::UseTarget);
    level->doorLock = lockTarget;
    auto* stack = AddTouchable(Level4::tilesPickupTarget1, Touchable::TouchableType::Pickable);
    stack->Enable(false);
    level->roofTiles1 = stack;
    level->door = Child(root, "Door");
    items.held = {Level4::LOCKPICK_ITEM};
    level->Init();
    Run(0.1);
    Act(lockTarget);
    EXPECT_EQ(CurrentViewId(), Level4::LOCKPICK);
    // The lock is completed directly, without setting its pins, since only what the level does
    // afterwards matters here.
    lock->OnComplete();
    Run(1.05);
    EXPECT_FALSE(items.held.count(Level4::LOCKPICK_ITEM));
    // The handle tests false once the used target is gone, so lockTarget must not be touched from
    // here on.
    EXPECT_FALSE(level->doorLock);
    EXPECT_EQ(CurrentViewId(), -1);
    EXPECT_FALSE(stack->isEnabled);
    // The tiles become reachable between 1.05 and 1.75 seconds after the lock opens, while the
    // door, checked last, is given 4.25 seconds to reach its 150 degrees.
    Run(0.7);
    EXPECT_TRUE(stack->isEnabled);
    Run(2.5);
    EXPECT_NEAR(TurnedDegrees(level->door.get()), 150, 0.1);
}

TEST_F(Level4StoryTest, ThePoweredElevatorBlinksReadyAndShowsTheLever) {
    engine::GameObject* lamp = Child(root, "ReadyLamp");
    // The lamp must start off: seven is odd, so from off the toggles end on, and from on they
    // would end off.
    lamp->SetActive(false);
    level->button = lamp->AddComponent<Blinkable>();
    auto* panelTarget = AddTouchable("electricPanel", Touchable::TouchableType::OpenView);
    level->electricPuzzle = panelTarget;
    auto* door = Child(root, "Shutter")->AddComponent<Slider>();
    level->metalSlider = door;
    leverTouch->hintEnabled = false;
    level->Init();
    Run(0.1);
    electric->OnComplete();
    Run(1.05);
    EXPECT_TRUE(level->electricPuzzleComplete);
    // The panel's target is gone after the puzzle, so panelTarget must not be used past this
    // point.
    EXPECT_FALSE(level->electricPuzzle);
    EXPECT_FALSE(door->isEnabled);
    EXPECT_EQ(CurrentViewId(), Level4::ELEVATOR);
    EXPECT_TRUE(leverTouch->hintEnabled);
    Run(2.2);
    EXPECT_TRUE(lamp->activeSelf()) << "seven toggles leave the lamp lit";
}

} // namespace
