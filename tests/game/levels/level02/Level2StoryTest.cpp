/*
 * Drives the second level from outside: each test wires the components it needs into the level,
 * calls Init, then fires the event a player would cause and reads back views, hotspots, hints and
 * positions. Time moves only through Run, so the waits are cut to fall just before and just after
 * the moment a delayed step is due. Flags that a test expects to be raised are often cleared
 * first, so that a later true can only come from the level. The parameterised part at the end runs
 * one exit click under several helmet states.
 */
#include "Level2Fixture.h"
#include "engine/tween/TweenManager.h"
#include "game/components/Touchable.h"

namespace {

using Evt = BaseComponent::ComponentEventType;
using Inv = EventManager::InventoryEventType;
using Level2StoryTest = Level2Fixture;

TEST_F(Level2StoryTest, SolvingTheCircleRaisesTheStairsBehindTheirCutScene) {
    auto* boy = AddComponentTo<Touchable>(level->GetView(5), Level2::BOY_CHARACTER_TARGET);
    // Cleared by hand so that the true read after the cut scene opens must have been set by the
    // solved circle.
    boy->hintEnabled = false;
    level->boy = boy;
    level->Init();
    for (int id : {Level2::EXIT, Level2::CLIMB_UP, Level2::CLIMB_DOWN, Level2::TABLE, Level2::CHAIR})
        EXPECT_FALSE(Tappable(id)) << "hotspot " << id;
    EXPECT_TRUE(Tappable(Level2::CIRCLE_PUZZLE));
    EXPECT_TRUE(Tappable(Level2::SHAFT));

    // Completes the puzzle directly, without turning a ring; how the rings are solved is tested
    // with the circle view.
    circleView->OnComplete();
    Run(0.95);
    EXPECT_EQ(CurrentViewId(), -1) << "the cut scene waits a second";
    EXPECT_EQ(WalkableAreas(), 16u);
    // 0.95 + 0.1 = 1.05 s since completion, so the one-second delay ends inside this short run.
    // The view, the walkable area and the hotspots must all have changed by its end.
    Run(0.1);
    EXPECT_EQ(CurrentViewId(), Level2::STAIRS_CUT_SCENE);
    EXPECT_EQ(WalkableAreas(), static_cast<uint32_t>(Level2::STAIRS_AREA));
    EXPECT_FALSE(circleView->isEnabled);
    EXPECT_FALSE(Hotspot(Level2::CIRCLE_PUZZLE)->isEnabled);
    for (int id : {Level2::CLIMB_UP, Level2::CLIMB_DOWN, Level2::TABLE, Level2::CHAIR})
        EXPECT_TRUE(Hotspot(id)->isEnabled) << "hotspot " << id;
    EXPECT_TRUE(boy->hintEnabled);
    // The angle is read back in the range from 0 to 360, so -145 appears as -145 + 360 = 215.
    EXPECT_NEAR(level->player->transform()->localEulerAngles().y, 215, 1e-3)
        << "-145 degrees, facing the stairs";

    // Stair i starts rising 0.3 s after the one before, 0.25 s after the first, for 3 s.
    Run(0.25 + 3 + 0.05);
    // The first stair is done 0.25 + 3 = 3.25 s after the cut scene opens, and 3.3 s have been run
    // since the last check. The last stair started later and must still be short of the same
    // height.
    EXPECT_FLOAT_EQ(level->stairs[0]->transform()->localPosition().y, -3.777981f);
    EXPECT_NE(level->stairs[STAIR_COUNT - 1]->transform()->localPosition().y, -3.777981f);
    // Every stair takes the same 3 s, so the last one ends as far behind the first as it started:
    // 0.3 s for each stair between them.
    Run(0.3 * (STAIR_COUNT - 1));
    for (auto& stair : level->stairs)
        EXPECT_FLOAT_EQ(stair->transform()->localPosition().y, -3.777981f);
}

// The boy's two events have separate effects: Action raises the hints of the four clues and leaves
// the lock alone, while Give raises the lock's hint and lets the lock be skipped. Checking the
// lock after both events shows that talking alone does not count as the gift.
TEST_F(Level2StoryTest, TheBoysLinePointsAtTheCluesAndHisGiftAtTheLock) {
    View* boyView = level->GetView(5);
    auto* boy = AddComponentTo<Touchable>(boyView, Level2::BOY_CHARACTER_TARGET);
    auto* tableLock = AddComponentTo<Touchable>(level->GetView(2), "tableLock");
    std::vector<Touchable*> clues;
    for (const char* id : {"spyGlassChair", "spyGlassTable", "glimpseBoy", "glimpseChair"})
        clues.push_back(AddComponentTo<Touchable>(boyView, id));
    level->boy = boy;
    level->tableLock = tableLock;
    level->spyGlassChair = clues[0];
    level->spyGlassTable = clues[1];
    level->glimpseBoy = clues[2];
    level->glimpseChair = clues[3];
    for (BaseComponent* c : {static_cast<BaseComponent*>(tableLock), static_cast<BaseComponent*>(clues[0]),
                             static_cast<BaseComponent*>(clues[1]), static_cast<BaseComponent*>(clues[2]),
                             static_cast<BaseComponent*>(clues[3])})
        c->hintEnabled = false;
    level->Init();
    EXPECT_FALSE(lockView->canSkip) << "without the code the lock sells no skip";

    level->ReceiveComponentEvent(boy, Evt::Action, 0.0f);
    for (Touchable* clue : clues)
        EXPECT_TRUE(clue->hintEnabled) << clue->componentId;
    EXPECT_FALSE(tableLock->hintEnabled);
    EXPECT_FALSE(lockView->canSkip);

    level->ReceiveComponentEvent(boy, Evt::Give, 0.0f);
    EXPECT_TRUE(tableLock->hintEnabled);
    EXPECT_TRUE(lockView->canSkip);
    EXPECT_EQ(AnalyticsManager::lastEvent(), "Level2_GiveMonocle");
}

TEST_F(Level2StoryTest, TheLockOpensTheDrawersAndFreesTheGem) {
    View* table = level->GetView(2);
    auto* tableLock = AddComponentTo<Touchable>(table, "tableLock");
    auto* gem = AddComponentTo<Touchable>(table, "gem");
    auto* photo = AddComponentTo<Touchable>(table, "tablePhoto");
    auto* memory = AddComponentTo<Touchable>(table, "glimpseTable");
    level->tableLock = tableLock;
    level->gem = gem;
    level->tablePhoto = photo;
    level->glimpseTable = memory;
    gem->hintEnabled = memory->hintEnabled = false;
    level->Init();
    // Disabled after Init, so that the enabled state read at the end comes from the opened drawers
    // and not from setup.
    gem->Enable(false);
    photo->Enable(false);
    // Both doors slide by -0.4 along z: the right one from 0.44292 to 0.04292, the left one from
    // -0.4 to -0.8.
    level->rightDoor->transform()->SetLocalPosition({0, 0, 0.44292f});
    level->leftDoor->transform()->SetLocalPosition({0, 0, -0.4f});
    level->OpenView(Level2::LOCK_VIEW, false);
    Run(0.7);

    lockView->OnComplete();
    Run(1.05);
    EXPECT_FALSE(level->tableLock) << "the lock is gone";
    EXPECT_EQ(CurrentViewId(), -1) << "back to the level camera";
    EXPECT_FALSE(gem->isEnabled) << "not before the drawer is out";
    // 1.05 + 1.45 = 2.5 s after completion both slides must have ended. The gem and the photo,
    // still out of reach at 1.05 s, are enabled by then.
    Run(1 + 0.45);
    EXPECT_FLOAT_EQ(level->leftDoor->transform()->localPosition().z, -0.8f);
    EXPECT_FLOAT_EQ(level->rightDoor->transform()->localPosition().z, 0.04292f);
    EXPECT_TRUE(gem->isEnabled);
    EXPECT_TRUE(photo->isEnabled);
    EXPECT_TRUE(gem->hintEnabled);
    EXPECT_TRUE(memory->hintEnabled);
}

TEST_F(Level2StoryTest, TheGemUnlocksTheHatchWhichOpensTheWayOut) {
    auto* cap = AddComponentTo<Touchable>(capView, Level2::GEM_TARGET);
    // The shaft view has to hear the cap's events: using the gem on the cap is what enables the
    // wheel and shuts the close-up target.
    cap->listeners.push_back(shaftView->gameObject());
    auto* closeUp = AddComponentTo<Touchable>(shaftView, "openCloseUpViewTarget");
    shaftView->openCloseUpViewTarget = closeUp;
    auto* reactor = AddComponentTo<Touchable>(shaftView, "helmetReactor");
    level->helmetReactor = reactor;
    level->hatch->transform()->SetLocalPosition({0, 0, -2.2f});
    level->Init();
    EXPECT_FALSE(reactor->hintEnabled);
    level->OpenView(8, false);
    Run(0.7);

    cap->UseDroppedItem();
    // Read with no Run in between: the wheel and the close-up target switch inside the drop
    // itself, while the change of view waits about 1.6 s.
    EXPECT_TRUE(hatchWheel->isEnabled);
    EXPECT_FALSE(closeUp->isEnabled);
    Run(1.55);
    EXPECT_EQ(CurrentViewId(), 8);
    Run(0.1);
    EXPECT_EQ(CurrentViewId(), Level2::SHAFT_VIEW);
    EXPECT_EQ(AnalyticsManager::lastEvent(), "Level2_UseGem");
    Run(0.55);
    EXPECT_TRUE(hatchWheel->isBusy) << "the hatch wiggles to show that it turns";
    Run(0.6);

    // Turned to its end, the hatch is free; the level slides it away a second later.
    hatchWheel->targetAngle = hatchWheel->value = ShaftView::TURNED_OPEN;
    Run(2);
    EXPECT_TRUE(shaftView->isComplete);
    EXPECT_FALSE(hatchWheel->isEnabled);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Hotspot(Level2::SHAFT)->isEnabled);
    EXPECT_TRUE(Hotspot(Level2::EXIT)->isEnabled);
    EXPECT_TRUE(reactor->hintEnabled) << "the helmet is not worn yet";
    EXPECT_FALSE(level->hatchOpen);
    // Two seconds after the turn the puzzle is complete but the hatch does not yet count as open.
    // At 3.5 s it has slid from -2.2 to -3.336 and hatchOpen is set.
    Run(1.5);
    EXPECT_FALSE(level->gemUsed) << "the gem goes with the hatch";
    EXPECT_FLOAT_EQ(level->hatch->transform()->localPosition().z, -3.336f);
    EXPECT_TRUE(level->hatchOpen);
}

TEST_F(Level2StoryTest, TheHeldItemSwitchesTheCircleTargetAndTheWornHelmet) {
    auto* target = AddComponentTo<Touchable>(circleView, Level2::PUZZLE_CIRCLE_TARGET);
    auto* reactor = AddComponentTo<Touchable>(shaftView, "helmetReactor");
    level->puzzleCircleTarget = target;
    level->helmetReactor = reactor;
    level->Init();
    target->Enable(false);

    Inventory(Inv::Select, Level2::STONE_CIRCLE_ITEM);
    EXPECT_TRUE(target->isEnabled);
    Inventory(Inv::Deselect, Level2::STONE_CIRCLE_ITEM);
    EXPECT_FALSE(target->isEnabled);
    Inventory(Inv::Select, "Telescope02");
    EXPECT_FALSE(target->isEnabled) << "only the piece opens its place";

    Inventory(Inv::Select, Level2::HELMET_ITEM);
    EXPECT_TRUE(level->helmet->activeSelf());
    Inventory(Inv::Deselect, Level2::HELMET_ITEM);
    EXPECT_FALSE(level->helmet->activeSelf());
    EXPECT_FALSE(reactor->hintEnabled) << "the way down is still shut";
    // Set directly to stand for the finished slide. The reactor's hint needs both an open hatch
    // and a bare head, so selecting the helmet keeps it down and deselecting raises it.
    level->hatchOpen = true;
    Inventory(Inv::Select, Level2::HELMET_ITEM);
    EXPECT_FALSE(reactor->hintEnabled);
    Inventory(Inv::Deselect, Level2::HELMET_ITEM);
    EXPECT_TRUE(reactor->hintEnabled) << "the helmet is what the player needs now";
}

// The exit only lets the player go down the shaft wearing the helmet.
struct ExitCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Puts the helmet among the held items, which alone must not open the way.
    bool held;
    // Switches on the helmet object on the player; this is the state that decides the exit.
    bool worn;
    bool leaves;
};

// Level2Fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ExitTest : public Level2Fixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, TheShaftIsTakenOnlyWithTheHelmetOn) {
    const ExitCase& c = GetParam();
    // Far from the origin on purpose: a climb computed in world space would miss the local height
    // checked below.
    level->player->transform()->SetPosition({40, 2, 0});
    level->playerMesh->transform()->SetLocalPosition({0, 0.1f, 0});
    level->Init();
    // Init leaves the exit shut until the shaft is solved, so it is opened by hand here.
    level->EnableInteractable(Level2::EXIT, true);
    if (c.held)
        items.held.push_back(Level2::HELMET_ITEM);
    level->helmet->SetActive(c.worn);
    Run(0.1);

    Hotspot(Level2::EXIT)->Interact();
    EXPECT_EQ(level->exitClicked(), c.leaves);
    Run(0.25);
    EXPECT_EQ(WalkableAreas(), c.leaves ? static_cast<uint32_t>(Level2::FULL_LEVEL2_AREA) : 16u);
    Run(0.6);
    // The body climbs into the shaft in its own space, wherever the player stands in the world.
    EXPECT_NEAR(level->playerMesh->transform()->localPosition().y, c.leaves ? -0.6f : 0.1f, 1e-4);
    // 0.25 + 0.6 + 3.1 = 3.95 s since the click, just short of the four seconds; the next 0.2 s
    // passes them.
    Run(3.1);
    EXPECT_FALSE(level->complete()) << "the walk down takes four seconds";
    Run(0.2);
    EXPECT_EQ(level->complete(), c.leaves);
}

INSTANTIATE_TEST_SUITE_P(Helmet, ExitTest,
                         ::testing::Values(ExitCase{"Worn", true, true, true},
                                           ExitCase{"InTheBarOnly", true, false, false},
                                           ExitCase{"NotFound", false, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Level2StoryTest, TheCompletedStateShowsTheDrawersOpenAtOnce) {
    level->Init();
    level->Disable();
    // No Run follows, so the doors must be put straight at the places where the animated opening
    // ends.
    level->SetCompleteState();
    EXPECT_EQ(engine::TweenManager::Get().runningCount(), 0u) << "nothing animates";
    EXPECT_FLOAT_EQ(level->leftDoor->transform()->localPosition().z, -0.8f);
    EXPECT_FLOAT_EQ(level->rightDoor->transform()->localPosition().z, 0.04292f);
}

} // namespace
