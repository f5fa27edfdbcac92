/*
 * Mounts parts on the submarine's stern and tightens the nut, checking when the puzzle counts as
 * solved. Selecting an item arms the target it fits, an action on that target mounts it, and
 * turning the wrench drives the nut's progress. Completion needs both the tightened nut and the
 * mounted propeller, in either order, and must be announced once.
 */
#include "Level3Fixture.h"

namespace {

struct PropellerViewTest : Level3Fixture {
    int completions = 0;
    void SetUp() override {
        Level3Fixture::SetUp();
        // Added before Init so that no puzzle event is missed. The handler ignores the event's
        // type, so completions counts every puzzle event it receives.
        EventManager::OnPuzzleEvent.Add(this, &PropellerViewTest::Completed);
        level->Init();
        Run(0.1);
        level->OpenView(Level3::PROPELLER_VIEW, false);
        Run(1.5);
    }
    void Completed(EventManager::PuzzleEventType, Puzzle*, EventPayload) { ++completions; }
    // The player drags the item onto its target, which takes it.
    void Mount(const std::string& item, int target) {
        // The target number indexes sternTargets, so the PropellerView constants have to match the
        // order in which the fixture adds the targets. A failed ASSERT leaves only this helper,
        // and the calling test goes on.
        items.Select(item);
        ASSERT_TRUE(sternTargets[static_cast<size_t>(target)]->isEnabled) << item;
        items.Deselect();
        Act(stern, sternTargets[static_cast<size_t>(target)]);
        Run(1.5);
    }
};

using T = std::vector<bool>;

TEST_F(PropellerViewTest, TheSelectedItemArmsOnlyTheMountItFits) {
    struct Case {
        const char* item;
        T armed;
    };
    // Nothing mounted yet.
    for (const Case& c : {Case{"Propeller03", {0, 0, 0, 0, 0}}, Case{"Bolt03", {0, 0, 0, 0, 0}},
                          Case{"Wrench03", {0, 0, 0, 0, 0}}, Case{"Engine03", {1, 0, 0, 0, 0}},
                          Case{"PropellerEngine03", {0, 1, 0, 0, 0}}}) {
        items.Select(c.item);
        EXPECT_EQ(ArmedTargets(), c.armed) << c.item;
    }
    items.Select("Hammer03");
    // The targets still show the loop's last case, PropellerEngine03.
    EXPECT_EQ(ArmedTargets(), (T{0, 1, 0, 0, 0})) << "another item leaves the targets as they are";
}

TEST_F(PropellerViewTest, TheNutMayGoOnBeforeThePropellerButTheWinWaitsForIt) {
    Mount("Engine03", PropellerView::ENGINE);
    items.Select("Propeller03");
    EXPECT_EQ(ArmedTargets(), (T{0, 0, 1, 0, 0}));
    Mount("Bolt03", PropellerView::NUT);
    EXPECT_TRUE(stern->isNutPlaced);
    Mount("Wrench03", PropellerView::WRENCH);
    EXPECT_EQ(ArmedTargets(), (T{0, 0, 0, 0, 0}));
    TurnWrench(-1080);
    EXPECT_GE(stern->progress, PropellerView::TIGHT_ENOUGH);
    // The turn is tight enough, but only the propeller mounted below completes the puzzle.
    EXPECT_FALSE(stern->isComplete) << "no propeller yet";
    EXPECT_TRUE(stern->wrenchKilled());
    Mount("Propeller03", PropellerView::PROPELLER);
    EXPECT_TRUE(stern->isComplete);
    EXPECT_EQ(completions, 1);
}

TEST_F(PropellerViewTest, TighteningTakesNinetyEightPercentOfThreeTurnsTheRightWay) {
    Mount("PropellerEngine03", PropellerView::ENGINE_PROPELLER);
    EXPECT_TRUE(stern->isEnginePlaced && stern->isPropellerPlaced);
    EXPECT_EQ(stern->engine->transform()->localPosition(), PropellerView::ENGINE_MOUNT);
    Mount("Bolt03", PropellerView::NUT);
    Mount("Wrench03", PropellerView::WRENCH);
    TurnWrench(720);
    EXPECT_EQ(stern->nut->transform()->localPosition(), stern->boltStartPos) << "the wrong way moves nothing";
    // Three turns are 1080 degrees and 98 percent of that is 1058.4, so 1058 just misses and
    // 1058.5 just passes.
    TurnWrench(-1058);
    EXPECT_FALSE(stern->isComplete);
    TurnWrench(-1058.5f);
    EXPECT_TRUE(stern->isComplete);
    // The wrench fades once and goes; a turn still easing in reports nothing more.
    TurnWrench(-1080);
    EXPECT_EQ(completions, 1);
    // The reference reads empty once the wrench is destroyed; until then a disabled wrench is
    // accepted too.
    EXPECT_TRUE(!wrenchLeft || !wrenchLeft->isEnabled);
}

TEST_F(PropellerViewTest, TheSkipMountsWhatIsMissingAndCompletes) {
    Mount("Engine03", PropellerView::ENGINE);
    level->SkipPuzzle();
    EXPECT_TRUE(stern->isComplete);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(stern->propeller->activeSelf() && stern->nut->activeSelf());
    // A skipped nut has to end where a fully tightened one does, not at its starting position.
    EXPECT_EQ(stern->nut->transform()->localPosition(), stern->boltEndPos);
}

TEST_F(PropellerViewTest, TheEngineBayMountsTheEngineAndOpensTheStern) {
    level->OpenView(Level3::SUBMARINE_VIEW, false);
    Run(1.5);
    Touchable* bayTarget = AddTouchable(SubmarineView::ENGINE_PROPELLER_TARGET,
                                        Touchable::TouchableType::UseTarget, bay->gameObject());
    // The bay reaches the stern through its propellerView, so one action there sets the stern's
    // state, and the view changes within the next second.
    Act(bay, bayTarget);
    EXPECT_TRUE(stern->isPropellerPlaced);
    Run(1);
    EXPECT_EQ(CurrentViewId(), Level3::PROPELLER_VIEW);
}

} // namespace
