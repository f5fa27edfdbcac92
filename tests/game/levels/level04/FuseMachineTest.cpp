/*
 * Plays the electricity panel as a path puzzle: from the start fuse, each press on an offered
 * neighbour lengthens the path, and a press on a lit fuse cuts it back. The tests follow the
 * count, the last fuse, the lit wires, the offers and the gauge together, since each press has to
 * keep them in step. Reaching the end fuse starts the machine if the path's length is within the
 * limits, and completion follows a second later. Walls and limits are set before Init, and presses
 * come after it.
 */
#include "FuseBoardFixture.h"

#include <algorithm>

namespace {

using FuseMachineTest = FuseBoardFixture;

const Cell kStart{3, 0};
const Cell kEnd{2, 5};

TEST_F(FuseMachineTest, TheBoardStartsPoweredWithTheStartFuseBlinking) {
    panel->Init();
    EXPECT_TRUE(panel->powered());
    EXPECT_EQ(Blinking(), std::vector<Cell>{kStart});
    EXPECT_FALSE(power->activated) << "the switch stops asking once it is on";
    // Taken before time passes, so it is the plain unlit colour, which the neighbour that is not
    // offered must still have afterwards.
    const engine::Vec4 before = At(kStart)->color->material.colour;
    Run(0.3);
    EXPECT_NE(At(kStart)->color->material.colour, before) << "the offer is shown by blinking";
    EXPECT_EQ(At({3, 1})->color->material.colour, before);
}

TEST_F(FuseMachineTest, AFuseNeitherOnNorOfferedIgnoresPresses) {
    panel->Init();
    Press(At({0, 0}));
    // This one is next to the start fuse, but it is offered only once the start fuse itself is on.
    Press(At({3, 1}));
    EXPECT_EQ(panel->currentFuses, 0);
    EXPECT_FALSE(At({3, 1})->toggled);
    EXPECT_EQ(Blinking(), std::vector<Cell>{kStart}) << "the offer stands";
}

TEST_F(FuseMachineTest, EachStepLightsTheWireToItAndOffersTheFreeNeighbours) {
    panel->Init();
    PressPath({kStart, {3, 1}});
    EXPECT_EQ(panel->currentFuses, 2);
    EXPECT_EQ(panel->lastToggled.get(), At({3, 1}));
    // The link belongs to the fuse the path leaves, so the step from (3, 0) to (3, 1) is the start
    // fuse's right wire.
    EXPECT_EQ((std::vector<std::pair<Cell, int>>{{kStart, Fuse::Right}}), LitWires());
    // Bottom, left (on already), right, top.
    EXPECT_EQ((std::vector<Cell>{{2, 1}, {3, 2}, {4, 1}}), Blinking());
    EXPECT_EQ(At({3, 1})->color->materialName, "stoneLit");
    EXPECT_FLOAT_EQ(gauge->value, 2 * ElectricPuzzleView::FUSE_PRESSURE);
}

TEST_F(FuseMachineTest, AWallKeepsItsNeighbourFromBeingOffered) {
    // Only the offer upwards disappears; compared with the open board, (2, 1) is missing and the
    // other two remain.
    Wall({3, 1}, {2, 1});
    panel->Init();
    PressPath({kStart, {3, 1}});
    EXPECT_EQ((std::vector<Cell>{{3, 2}, {4, 1}}), Blinking());
    Press(At({2, 1}));
    EXPECT_FALSE(At({2, 1})->toggled);
}

TEST_F(FuseMachineTest, PressingThePathsLastFuseTakesItBack) {
    panel->Init();
    PressPath({kStart, {3, 1}, {3, 2}});
    Press(At({3, 2}));
    EXPECT_FALSE(At({3, 2})->toggled);
    EXPECT_EQ(At({3, 2})->color->materialName, "metalDark");
    // The board must look just as it did after two presses, with (3, 2) among the offers again.
    EXPECT_EQ(panel->currentFuses, 2);
    EXPECT_FLOAT_EQ(gauge->value, 2 * ElectricPuzzleView::FUSE_PRESSURE);
    EXPECT_EQ((std::vector<std::pair<Cell, int>>{{kStart, Fuse::Right}}), LitWires());
    EXPECT_EQ((std::vector<Cell>{{2, 1}, {3, 2}, {4, 1}}), Blinking());
}

TEST_F(FuseMachineTest, PressingAFuseInsideThePathCutsItBackToBeforeThatFuse) {
    panel->Init();
    PressPath({kStart, {3, 1}, {3, 2}, {3, 3}});
    Press(At({3, 1}));
    // The pressed fuse goes too: cutting at the second of four leaves one, and the start fuse
    // becomes the last.
    EXPECT_EQ(panel->currentFuses, 1);
    EXPECT_EQ(panel->lastToggled.get(), At(kStart));
    for (Cell cell : {Cell{3, 1}, Cell{3, 2}, Cell{3, 3}})
        EXPECT_FALSE(At(cell)->toggled);
    EXPECT_TRUE(LitWires().empty());
    // The forward link has to be cleared along with the wire, or the start fuse would still point
    // at a fuse that is off.
    EXPECT_FALSE(At(kStart)->next);
}

TEST_F(FuseMachineTest, TheStartFuseClearsThePathAndIsOfferedAgain) {
    panel->Init();
    PressPath({kStart, {4, 0}, {4, 1}});
    Press(At(kStart));
    // Here nothing comes before the pressed fuse, so the path becomes empty and there is no last
    // fuse.
    EXPECT_EQ(panel->currentFuses, 0);
    EXPECT_FALSE(panel->lastToggled);
    EXPECT_TRUE(LitWires().empty());
    EXPECT_EQ(Blinking(), std::vector<Cell>{kStart});
    EXPECT_FLOAT_EQ(gauge->value, 0);
}

TEST_F(FuseMachineTest, TheSwitchCutsThePowerAndStaysPressableUntilItIsOnAgain) {
    panel->Init();
    PressPath({kStart, {3, 1}});
    Press(power);
    EXPECT_FALSE(panel->powered());
    // Cutting the power also discards the path, so switching it on again begins from the start
    // fuse.
    EXPECT_EQ(panel->currentFuses, 0);
    EXPECT_TRUE(Blinking().empty()) << "nothing on the board without power";
    EXPECT_FALSE(At(kStart)->toggled);
    Press(At(kStart));
    EXPECT_FALSE(At(kStart)->toggled);
    // Presses on the board clear every offer; the switch still answers.
    Press(At({0, 0}));
    Press(power);
    EXPECT_TRUE(panel->powered());
    EXPECT_EQ(Blinking(), std::vector<Cell>{kStart});
}

// One path with the limits it is tried against; fewest and most go into the panel before Init, and
// completes tells whether the machine should start.
struct LengthCase {
    const char* name;
    Path path;
    int fewest;
    int most;
    bool completes;
};

// From (3,0) to (2,5) every path has an odd number of fuses, so 9 and 17 are the lengths
// that meet the limits of 10 and 16 from outside; moving a limit onto them shows it counts.
const Path kNine{{3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {3, 5}, {2, 5}};
// Three steps up, five across and two down make ten links and so eleven fuses. A step always
// changes row + column by one, and that sum is odd at both ends (3 and 7), so the number of links
// is even and the number of fuses odd.
const Path kEleven{{3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}};
const Path kSeventeen{{3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 2},
                      {0, 2}, {0, 3}, {1, 3}, {1, 4}, {0, 4}, {0, 5}, {1, 5}, {2, 5}};

class PathLengthTest : public FuseBoardFixture, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(PathLengthTest, ReachingTheEndStartsTheMachineOnlyWithAnAllowedLength) {
    const LengthCase& c = GetParam();
    panel->fusesNeededMin = c.fewest;
    panel->fusesNeededMax = c.most;
    panel->Init();
    PressPath(c.path);
    // Stops here if a press was refused; otherwise a broken path could pass for one of a forbidden
    // length.
    ASSERT_EQ(panel->currentFuses, static_cast<int>(c.path.size())) << "every step was offered";
    EXPECT_TRUE(At(kEnd)->toggled);
    EXPECT_EQ(panel->running(), c.completes);
    // The two runs make 57 and then 63 steps of a sixtieth, one on each side of the full second.
    Run(0.95);
    EXPECT_FALSE(panel->isComplete) << "the machine takes a second";
    Run(0.1);
    EXPECT_EQ(panel->isComplete, c.completes);
    if (c.completes) {
        EXPECT_TRUE(Blinking().empty());
        // The second fuse stands for the path's inside, which must change from the lit material to
        // the completed one.
        EXPECT_EQ(At(c.path[1])->color->materialName, "neon") << "the finished path glows";
        EXPECT_EQ(endBox->materialName, "stoneLit");
    } else {
        EXPECT_FALSE(Blinking().empty()) << "the path can be shortened and tried again";
    }
}

// Nine and seventeen each appear twice, refused one past a limit and accepted on it, so both
// limits are inclusive.
INSTANTIATE_TEST_SUITE_P(Lengths, PathLengthTest,
                         ::testing::Values(LengthCase{"NineIsTooShort", kNine, 10, 16, false},
                                           LengthCase{"ElevenIsEnough", kEleven, 10, 16, true},
                                           LengthCase{"TheSkipPathsFifteen", kSkipPath, 10, 16, true},
                                           LengthCase{"SeventeenIsTooLong", kSeventeen, 10, 16, false},
                                           LengthCase{"TheShortestAllowedCounts", kNine, 9, 16, true},
                                           LengthCase{"TheLongestAllowedCounts", kSeventeen, 10, 17, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FuseMachineTest, ARunningMachineTakesNoMorePresses) {
    panel->Init();
    PressPath(kEleven);
    ASSERT_TRUE(panel->running());
    // Either press would change a path at rest: this one would cut it back before its tenth fuse,
    // and the switch would clear it.
    Press(At({1, 5}));
    Press(power);
    EXPECT_TRUE(At({1, 5})->toggled);
    EXPECT_TRUE(panel->powered());
    EXPECT_EQ(panel->currentFuses, 11);
}

TEST_F(FuseMachineTest, TheGaugeTellsEveryAllowedLengthApart) {
    // Set before Init, which has to leave the scale long enough for sixteen fuses whatever it was
    // given.
    gauge->maxValue = 40;
    panel->Init();
    EXPECT_GE(gauge->maxValue, 16 * ElectricPuzzleView::FUSE_PRESSURE);
    PressPath(kEleven);
    EXPECT_FLOAT_EQ(gauge->value, 11 * ElectricPuzzleView::FUSE_PRESSURE);
    // The drawn value eases towards the set one, so the needle is compared only after it has had
    // time to settle.
    Run(3);
    EXPECT_NEAR(gauge->renderValue, gauge->value, 0.5f);
    EXPECT_LT(gauge->Angle(), gauge->endAngle) << "not pinned at the end";
    EXPECT_NEAR(glm::degrees(glm::angle(gauge->transform()->localRotation())), gauge->Angle(), 0.05)
        << "the needle shows it";
    // Values beyond the scale are held at its ends, the maximum above and zero below.
    gauge->SetValue(1e6f);
    EXPECT_FLOAT_EQ(gauge->value, gauge->maxValue);
    gauge->SetValue(-5);
    EXPECT_FLOAT_EQ(gauge->value, 0);
}

// The presses in before are made after Init, and powerOff then adds a press on the main switch
// ahead of the skip.
struct SkipCase {
    const char* name;
    Path before;
    bool powerOff;
};

class SkipTest : public FuseBoardFixture, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipTest, TheSkipLaysItsOwnPathWhateverWasOnTheBoard) {
    panel->Init();
    PressPath(GetParam().before);
    if (GetParam().powerOff)
        Press(power);
    panel->SkipPuzzle();
    EXPECT_TRUE(panel->running());
    EXPECT_TRUE(panel->powered());
    EXPECT_EQ(panel->currentFuses, 15);
    // The whole board is compared, so fuses left on from an earlier path fail the test as surely
    // as missing ones.
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLUMNS; ++c)
            EXPECT_EQ(At({r, c})->toggled,
                      std::find(kSkipPath.begin(), kSkipPath.end(), Cell{r, c}) != kSkipPath.end())
                << r << "," << c;
    EXPECT_EQ(LitWires().size(), kSkipPath.size() - 1) << "the lit wires are the path's links";
    Run(1.05);
    EXPECT_TRUE(panel->isComplete);
}

// The full-length case has already reached the end fuse without starting the machine, and the last
// one needs the power back on before the path can be laid.
INSTANTIATE_TEST_SUITE_P(Boards, SkipTest,
                         ::testing::Values(SkipCase{"Empty", {}, false},
                                           SkipCase{
                                               "HalfAPathElsewhere", {{3, 0}, {2, 0}, {1, 0}, {1, 1}}, false},
                                           SkipCase{"AtTheEndTooLong", kSeventeen, false},
                                           SkipCase{"PowerOff", {{3, 0}, {3, 1}}, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FuseMachineTest, ASkipAcrossAWallLightsNoMissingWire) {
    Wall({4, 1}, {3, 1});
    panel->Init();
    panel->SkipPuzzle();
    EXPECT_TRUE(panel->running());
    // The wall cuts one of the path's fourteen links, so thirteen wires are lit, and the machine
    // runs all the same.
    EXPECT_EQ(LitWires().size(), kSkipPath.size() - 2);
}

} // namespace
