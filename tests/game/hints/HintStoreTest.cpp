/*
 * Checks how Hints keeps its balance, ranks what it can offer, and charges for a hint or a puzzle
 * skip. UpdateHintsList builds the list and the skip flags from the level as it is at that moment;
 * ShowHint and SkipPuzzle then work from that result. A test that changes the level therefore
 * updates the list again, unless it wants an outdated one. The balance, the list, the save data
 * and the current level are static state shared by all of this.
 */
#include "HintsFixture.h"

#include <climits>

namespace {

using HintType = Hint::HintType;

struct HintStoreTest : HintsFixture {};

TEST_F(HintStoreTest, TheBalanceStartsAtTwoUnlessTheSaveStoredOne) {
    struct Case {
        std::optional<std::int32_t> saved;
        int expected;
    };
    // A save holding kNoHints counts as having no balance and gives 2, like no save at all. A
    // stored 0 is a real balance and must stay 0.
    for (const Case& c : {Case{std::nullopt, 2}, Case{GameData::kNoHints, 2}, Case{0, 0}, Case{7, 7}}) {
        SaveLoad::data.reset();
        if (c.saved) {
            SaveLoad::data.emplace();
            SaveLoad::data->hints = *c.saved;
        }
        Hints::Init();
        // The -2 only marks "no save" in the failure message.
        EXPECT_EQ(Hints::hintsPoints, c.expected) << "saved " << c.saved.value_or(-2);
    }
}

TEST_F(HintStoreTest, BalanceChangesAreClampedWithoutOverflowAndSaved) {
    // The balance is already 2, so a plain 32-bit sum would overflow before it could be clamped.
    Hints::AddHintPoints(INT32_MAX);
    EXPECT_EQ(Hints::hintsPoints, SaveLoad::kMaxHints);
    Hints::AddHintPoints(INT32_MAX);
    EXPECT_EQ(Hints::hintsPoints, SaveLoad::kMaxHints);
    // Far below zero, so the balance has to stop at 0.
    Hints::AddHintPoints(INT32_MIN);
    EXPECT_EQ(Hints::hintsPoints, 0);
    Hints::AddHintPoints(3);
    ASSERT_TRUE(SaveLoad::data.has_value());
    EXPECT_EQ(SaveLoad::data->hints, 3) << "the save carries the balance";
}

TEST_F(HintStoreTest, AtTheLevelCameraCombinationsAndTheLevelsComponentsLead) {
    Hold({"Coconut01", "Corkscrew01", "Engine03", "HairStick04", "TelescopePart02"});
    Hints::UpdateHintsList();
    // At the level camera its own components score 10 more than their namesakes in the close-up,
    // such as levelReactor 19 against viewReactor 9. A combination of held items tops them all.
    EXPECT_EQ(Ranking(), (std::vector<std::string>{"Combine Coconut01Corkscrew01 20", "levelReactor 19",
                                                   "levelKeyhole 18", "levelLid 17", "levelLever 17",
                                                   "levelGuard 16", "viewReactor 9", "viewKeyhole 8",
                                                   "viewLid 7", "viewGuard 6", "View 1 5", "viewMemory -3"}));
    EXPECT_EQ(Hints::skippablePuzzles, std::vector<int>{1});
    // View 1 is listed as skippable, but its puzzle is not the open view, so nothing can be
    // skipped yet.
    EXPECT_FALSE(Hints::canSkipPuzzle);
    EXPECT_EQ(Hints::availableHints.front().hintType, HintType::CombineItems);
    EXPECT_EQ(Hints::availableHints[2].ToString(), "UseItem, name: levelKeyhole, score: 18");
}

TEST_F(HintStoreTest, InsideACloseUpItsOwnComponentsLead) {
    Hold({"Coconut01", "Corkscrew01", "Engine03", "HairStick04", "TelescopePart02"});
    // Opening the close-up moves the 10 points over: viewReactor rises from 9 to 19, while
    // levelReactor and the combination each drop by 10.
    level->currentView = closeUp;
    Hints::UpdateHintsList();
    EXPECT_EQ(Ranking(), (std::vector<std::string>{
                             "viewReactor 19", "viewKeyhole 18", "viewLid 17", "viewGuard 16",
                             "Combine Coconut01Corkscrew01 10", "levelReactor 9", "levelKeyhole 8",
                             "levelLid 7", "levelLever 7", "levelGuard 6", "View 1 5", "viewMemory -3"}));
}

TEST_F(HintStoreTest, ItemsNotHeldTurnReactorsOffAndCharactersIntoTouches) {
    // Nothing is held, so the combination and both reactors drop out, and the guards ask for a
    // touch.
    Hints::UpdateHintsList();
    std::vector<std::string> names;
    for (const Hint& h : Hints::availableHints)
        names.push_back(h.name + " " + Hint::TypeName(h.hintType));
    EXPECT_EQ(names, (std::vector<std::string>{"levelKeyhole UseItem", "levelLid Touch", "levelGuard Touch",
                                               "levelLever Touch", "viewLid Touch", "viewGuard Touch",
                                               "View 1 OpenView", "viewMemory Touch"}));
}

TEST_F(HintStoreTest, TheOpenPuzzleIsSkippableButNeverAViewHint) {
    level->currentView = puzzle;
    Hints::UpdateHintsList();
    EXPECT_TRUE(Hints::canSkipPuzzle);
    EXPECT_TRUE(Hints::skippablePuzzles.empty());
    for (const Hint& h : Hints::availableHints)
        EXPECT_NE(h.hintType, HintType::OpenView) << h.ToString();
    puzzle->hintEnabled = false;
    // hintEnabled is read while the list is built, so the change shows only after this call.
    Hints::UpdateHintsList();
    EXPECT_FALSE(Hints::canSkipPuzzle);
}

TEST_F(HintStoreTest, ShowingAHintChargesOnlyWhenTheLevelTookIt) {
    Hold({"Coconut01", "Corkscrew01"});
    Hints::UpdateHintsList();
    EXPECT_TRUE(Hints::ShowHint());
    EXPECT_EQ(Hints::hintsPoints, 1);
    ASSERT_TRUE(level->hint.has_value());
    EXPECT_EQ(level->hint->name, "Combine Coconut01Corkscrew01");
    EXPECT_FALSE(Hints::ShowHint()) << "a second hint is refused while one is active";
    EXPECT_EQ(Hints::hintsPoints, 1);
    EXPECT_EQ(level->hint->name, "Combine Coconut01Corkscrew01") << "the bought hint is not replaced";
}

TEST_F(HintStoreTest, NothingIsChargedWhenNoHintCouldStart) {
    const int before = Hints::hintsPoints;
    Hints::availableHints.clear();
    EXPECT_FALSE(Hints::ShowHint()) << "empty list";
    Hints::UpdateHintsList();
    // The list was built before the view changed, so it still has hints to offer. The refusal
    // comes from the level, not from an empty list.
    level->currentView = closeUp;
    closeUp->isCutScene = true;
    EXPECT_FALSE(Hints::ShowHint()) << "the level refuses hints in a cut scene";
    closeUp->isCutScene = false;
    level->currentView.Reset();
    Hint missing;
    // Points the hint at view 9, which this level does not have.
    missing.SetData(9);
    Hints::availableHints = {missing};
    EXPECT_FALSE(Hints::ShowHint()) << "an open-view hint for a view the level lacks";
    EXPECT_FALSE(level->hint.has_value());
    Hints::UpdateHintsList();
    Level::instance.Reset();
    EXPECT_FALSE(Hints::ShowHint()) << "no level running";
    Hints::UpdateHintsList();
    EXPECT_TRUE(Hints::availableHints.empty());
    // One check at the end covers every refusal above, since none of them may cost a point.
    EXPECT_EQ(Hints::hintsPoints, before);
}

TEST_F(HintStoreTest, ASkipIsChargedOnlyWhenThePuzzleWasSkipped) {
    // Raises the balance from 2 to 12, enough for two skips at 5 points each.
    Hints::AddHintPoints(10);
    level->currentView = closeUp;
    Hints::UpdateHintsList();
    EXPECT_FALSE(Hints::SkipPuzzle()) << "a plain view";
    level->currentView = puzzle;
    Hints::UpdateHintsList();
    puzzle->canSkip = false;
    // Forced on so that the refusal has to come from the puzzle itself and not from this flag.
    Hints::canSkipPuzzle = true; // the list was built before the puzzle changed
    puzzle->isComplete = true;
    EXPECT_FALSE(Hints::SkipPuzzle()) << "a solved puzzle";
    EXPECT_EQ(Hints::hintsPoints, 12);
    puzzle->isComplete = false;
    puzzle->canSkip = true;
    Hints::UpdateHintsList();
    EXPECT_TRUE(Hints::SkipPuzzle());
    EXPECT_EQ(puzzle->skips, 1);
    EXPECT_EQ(Hints::hintsPoints, 7);
    // The 7 points left would pay for another skip, so this refusal is not for lack of points.
    EXPECT_FALSE(Hints::SkipPuzzle()) << "the same skip is not sold twice";
    EXPECT_EQ(Hints::hintsPoints, 7);
}

} // namespace
