/*
 * Plays Level 1's story on a stepped clock. Most tests wire extra parts if needed, call Init,
 * complete a puzzle, open a view or hand over an item, and then let time pass with Run before
 * reading hotspots, walkable areas, the current view and the last analytics event. The Run calls
 * within a test add up, so lengthening one shifts the checks after it. Many come in pairs that
 * straddle a deadline, one check just before it and one just after.
 */
#include "Level1Fixture.h"
#include "engine/tween/TweenManager.h"
#include "game/components/Fisherman.h"
#include "game/components/SceneServices.h"
#include "game/components/Touchable.h"
#include "game/core/GameServices.h"
#include "game/tutorial/Tutorial.h"

namespace {

using Level1StoryTest = Level1Fixture;

TEST_F(Level1StoryTest, TheScrewRoomHandleAndExitStartClosed) {
    level->Init();
    for (int id : {Level1::EXIT, Level1::HANDLE, Level1::SCREW})
        EXPECT_FALSE(Tappable(id)) << "hotspot " << id;
    for (int id : {Level1::CONTAINER, Level1::STONE, Level1::DOOR})
        EXPECT_TRUE(Tappable(id)) << "hotspot " << id;
}

// Every completed puzzle but the stones and the lock is the handle's: the bars come down.
class BarsPuzzleTest : public Level1Fixture, public ::testing::WithParamInterface<int> {};

TEST_P(BarsPuzzleTest, TheBarsDropBehindTheirCutScene) {
    level->Init();
    // The cast is unchecked, so each test parameter must be the id of a view that really is a
    // Puzzle.
    auto* puzzle = static_cast<Puzzle*>(level->GetView(GetParam()));
    puzzle->OnComplete();
    // 0.95 s and then 0.1 s more put the two groups of checks at 0.95 and 1.05 s, either side of
    // the one second delay.
    Run(0.95);
    EXPECT_EQ(CurrentViewId(), -1) << "the cut scene waits a second";
    EXPECT_EQ(WalkableAreas(), 1u);
    Run(0.1);
    EXPECT_EQ(CurrentViewId(), Level1::BARS_CUTSCENE_VIEW);
    EXPECT_TRUE(level->isInCutScene);
    EXPECT_EQ(WalkableAreas(), static_cast<uint32_t>(Level1::SCREW_ROOM_AREA));
    // Only the hotspot's own flag is read here, because the cut scene is still running; Tappable
    // is asked for once it is over.
    EXPECT_TRUE(Hotspot(Level1::SCREW)->isEnabled);
    EXPECT_EQ(AnalyticsManager::lastEvent(), "Level1_LowerBars");

    // Bar i starts 0.4 s after the one before and falls for 2 s.
    Run(0.4 + 2 + 0.05);
    // The last bar lags the first by 0.4 * (BAR_COUNT - 1) s, so it is still above its end here.
    // The next Run adds exactly that lag, which carries the 0.05 s margin over to the last bar.
    EXPECT_FLOAT_EQ(level->bars[0]->transform()->localPosition().y, BARS_DOWN);
    EXPECT_GT(level->bars[BAR_COUNT - 1]->transform()->localPosition().y, BARS_DOWN);
    Run(0.4 * (BAR_COUNT - 1));
    for (auto& bar : level->bars)
        EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, BARS_DOWN);
    EXPECT_EQ(level->bigStone->transform()->localPosition().z, 0) << "the stones stay";
    EXPECT_EQ(CurrentViewId(), -1) << "the cut scene is over";
    EXPECT_TRUE(Tappable(Level1::SCREW));
}

INSTANTIATE_TEST_SUITE_P(HandleAndAnyOther, BarsPuzzleTest, ::testing::Values(4, 1));

TEST_F(Level1StoryTest, TheStonePuzzleMovesTheStonesAndOpensTheHandle) {
    auto* handleStone = AddComponentTo<Touchable>(handleView, "handleStone");
    // Switched off beforehand, so the later check that it is enabled cannot pass by default.
    handleStone->Enable(false);
    level->handleStone = handleStone;
    level->Init();
    stoneView->OnComplete();
    Run(1.05);
    EXPECT_EQ(CurrentViewId(), Level1::STONE_CUTSCENE_VIEW);
    EXPECT_FALSE(Tappable(Level1::STONE));
    // The flag is already on during the cut scene, while a tap has to wait until the scene ends.
    EXPECT_TRUE(Hotspot(Level1::HANDLE)->isEnabled);
    EXPECT_TRUE(handleStone->isEnabled);
    EXPECT_EQ(AnalyticsManager::lastEvent(), "Level1_SolveStonePuzzle");
    Run(5);
    EXPECT_TRUE(Tappable(Level1::HANDLE)) << "once the cut scene is over";
    EXPECT_FLOAT_EQ(level->bigStone->transform()->localPosition().z, 1.4f);
    EXPECT_FLOAT_EQ(level->smallStone->transform()->localPosition().z, 2.1f);
    for (auto& bar : level->bars)
        EXPECT_EQ(bar->transform()->localPosition().y, 0) << "the bars stay up";
}

TEST_F(Level1StoryTest, TheExitOpensASecondAfterTheDoorStartsToSwing) {
    level->Init();
    Run(0.1);
    doorLock->OnComplete();
    // Counted from OnComplete, the checks fall at 1.95, 2.05, 2.9, 3.0 and 4.5 s. The swing begins
    // at 2 s, the exit opens between 2.9 and 3.0 s, and the door has come to rest at 70 degrees by
    // 4.5 s.
    Run(1.95);
    EXPECT_EQ(level->door->transform()->localEulerAngles().z, 0) << "the door waits two seconds";
    EXPECT_TRUE(Tappable(Level1::DOOR));
    Run(0.1);
    EXPECT_GT(level->door->transform()->localEulerAngles().z, 0) << "the door swings";
    EXPECT_FALSE(Tappable(Level1::DOOR));
    EXPECT_EQ(WalkableAreas(), static_cast<uint32_t>(Level1::EXIT_ROOM_AREA));
    Run(0.85);
    EXPECT_FALSE(Tappable(Level1::EXIT)) << "not yet through the door";
    Run(0.1);
    EXPECT_TRUE(Tappable(Level1::EXIT));
    Run(1.5);
    EXPECT_NEAR(level->door->transform()->localEulerAngles().z, 70, 1e-3);
    EXPECT_EQ(AnalyticsManager::lastEvent(), "Level1_UseKey");
}

TEST_F(Level1StoryTest, TheCompletedStateShowsBarsDownAndStonesMovedAtOnce) {
    level->Init();
    level->Disable();
    level->SetCompleteState();
    // Counted before any Run, so a tween started by SetCompleteState could not have finished
    // unnoticed. Zero means the end positions were written directly.
    const size_t tweens = engine::TweenManager::Get().runningCount();
    for (auto& bar : level->bars)
        EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, BARS_DOWN);
    EXPECT_FLOAT_EQ(level->bigStone->transform()->localPosition().z, 1.4f);
    EXPECT_FLOAT_EQ(level->smallStone->transform()->localPosition().z, 2.1f);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(tweens, 0u) << "nothing animates";
}

TEST_F(Level1StoryTest, TheDoorViewKeepsTheContainerTappable) {
    level->Init();
    Run(0.1);
    level->OpenView(Level1::DOOR_VIEW, false);
    EXPECT_FALSE(Tappable(Level1::CONTAINER)) << "view hotspots are off while a view is open";
    Run(0.65);
    EXPECT_TRUE(Tappable(Level1::CONTAINER));
    // Opened straight from the door view, which shows that the container's exemption ends with
    // that view and does not linger.
    level->OpenView(2, false);
    Run(0.65);
    EXPECT_FALSE(Tappable(Level1::CONTAINER)) << "only from the door view";
}

TEST_F(Level1StoryTest, TheTutorialRulesOptionsHintsAndWalkingWhileItRuns) {
    auto* guide = Child(root, "Tutorial")->AddComponent<Tutorial>();
    level->tutorial = guide;
    level->canStartTutorial = false;
    level->Init();
    EXPECT_FALSE(guide->active) << "a level that may not start it plays freely";
    EXPECT_TRUE(level->CanShowHint());
    EXPECT_TRUE(level->CanWalk(nullptr));

    level->canStartTutorial = true;
    // The same level is initialised a second time; only the flag has changed, so the flag alone
    // decides whether the guide starts.
    level->Init();
    // Asserted, since the refusals below come from the guide and mean nothing while it is
    // inactive.
    ASSERT_TRUE(guide->active);
    guide->optionsEnabled = false;
    EXPECT_FALSE(level->CanShowOptions());
    EXPECT_FALSE(level->CanShowHint());
    EXPECT_FALSE(level->CanShowHelpButton());
    EXPECT_FALSE(level->CanWalk(nullptr)) << "this part allows no walking";
    // Options stay off here, so walking depends on floorEnabled independently of optionsEnabled.
    guide->floorEnabled = true;
    EXPECT_TRUE(level->CanWalk(nullptr));

    // Waiting in free play, the tutorial still decides where the player may walk.
    guide->paused = true;
    // optionsEnabled is still false, so it is the pause that lifts the ban on options, hints and
    // help. Walking gets no such relief and still follows floorEnabled.
    guide->floorEnabled = false;
    EXPECT_TRUE(level->CanShowOptions());
    EXPECT_TRUE(level->CanShowHint());
    EXPECT_TRUE(level->CanShowHelpButton());
    EXPECT_FALSE(level->CanWalk(nullptr));
    level->OpenView(Level1::STONE_CUTSCENE_VIEW, false);
    EXPECT_FALSE(level->CanShowHelpButton()) << "never during a cut scene";
}

// The shop of one: the selected item is the only one there is.
struct OneItemInventory : IItemInventory {
    std::string selected = "none";
    void CollectItem(const std::string&, const engine::Vec3&, bool, bool) override {}
    std::string GetSelectedItemType() const override { return selected; }
    void RemoveItemOfType(const std::string&) override {}
    // With "CoconutHole01" selected, that id gives slot 0 and "Key01" gives -1. Collecting and
    // removing do nothing, so the answer changes only when a test assigns selected.
    int GetSlotPositionOfType(const std::string& id) const override { return id == selected ? 0 : -1; }
    std::string ItemIdOf(const InventoryItem*) const override { return selected; }
};

TEST_F(Level1StoryTest, TheKeyTheFishermanBringsOutCanBePickedUp) {
    auto* fisherman = AddComponentTo<::Fisherman>(fishermanView, Level1::FISHERMAN_ID);
    fisherman->itemToGive = "CoconutHole01";
    fisherman->listeners.push_back(root);
    fisherman->listeners.push_back(fishermanView->gameObject());
    auto* key = AddComponentTo<Touchable>(fishermanView, "Key01");
    key->touchableType = Touchable::TouchableType::Pickable;
    key->itemId = "Key01";
    // The key starts both hidden and disabled, so the two checks after the gift each see a real
    // change.
    key->gameObject()->SetActive(false);
    key->isEnabled = false;
    fisherman->key = key;
    OneItemInventory inventory;
    Services().inventory.Set(&inventory, nullptr);
    level->Init();
    Run(0.1);
    level->OpenView(fishermanView->id, false);
    Run(0.7);

    // Matches itemToGive, which makes this interaction the handover of the wanted item.
    inventory.selected = "CoconutHole01";
    fisherman->Interact();
    EXPECT_EQ(AnalyticsManager::lastEvent(), "Level1_GiveCoconut");
    EXPECT_TRUE(key->gameObject()->activeSelf());
    // The key's object is active within the Interact call itself, but its enabled state is read
    // only after a few frames have run.
    Run(0.1);
    EXPECT_TRUE(key->isEnabled);
    ASSERT_TRUE(key->collider);
    // The enabled flag alone would not prove that a tap can land, so the collider is checked as
    // well.
    EXPECT_TRUE(key->collider->enabled()) << "the key can be tapped";
    Services().inventory.Reset();
}

} // namespace
