// The door keypad and digit panel (judged at the end), the light-sequence machine (judged at
// each lamp, after a show) and the safe dial (judged by angle).
#include "game/puzzles/CodeEntry.h"

#include "game/puzzles/DialCode.h"

#include <gtest/gtest.h>

namespace {

using R = CodeEntry::Result;

// Drives the two code checkers by direct calls, with no engine or frames. CodeEntry collects keys
// and either waits for Judge once the code is full or gives its verdict at each entry. DialCode
// turns angles into pins and follows them through its list of targets, each to be reached without
// running past it. A wrong try starts the code over, and a solved code or an opened safe ignores
// further input.
TEST(CodeEntryTest, AKeypadJudgesTheWholeCodeAndStartsAgainWhenWrong) {
    CodeEntry keypad({3, 1, 4, 5, 9});
    for (int key : {3, 1, 4, 5})
        EXPECT_EQ(keypad.Enter(key), R::Accepted);
    EXPECT_EQ(keypad.Judge(), R::Ignored) << "nothing to judge before the last key";
    // Full says only that the last place is taken: 3 1 4 5 2 is wrong, yet that comes out in
    // Judge.
    EXPECT_EQ(keypad.Enter(2), R::Full);
    EXPECT_EQ(keypad.Enter(9), R::Ignored) << "keys while the panel waits to check are dropped";
    EXPECT_EQ(keypad.Judge(), R::Wrong);
    EXPECT_TRUE(keypad.entered().empty()) << "the next press starts a new attempt";
    for (int key : {3, 1, 4, 5, 9})
        keypad.Enter(key);
    EXPECT_EQ(keypad.Judge(), R::Right);
    EXPECT_EQ(keypad.Enter(7), R::Ignored) << "after the door opens no key writes past the code";
    EXPECT_EQ(keypad.Judge(), R::Ignored);
}

TEST(CodeEntryTest, ASkipMidEntryCountsAsTheWholeCode) {
    CodeEntry panel({0, 2, 4, 6, 8, 1, 3});
    panel.Enter(0);
    panel.Enter(5);
    // The entry already differs from the code at its second place, 5 against 2, so Solve has to
    // replace what was typed and not just fill up the rest.
    panel.Solve();
    EXPECT_TRUE(panel.solved());
    EXPECT_EQ(panel.entered(), panel.code());
    EXPECT_EQ(panel.Enter(1), R::Ignored);
}

TEST(CodeEntryTest, TheMachineJudgesEachLampAndIgnoresPressesDuringItsShow) {
    CodeEntry machine({4, 3, 6, 2}, CodeEntry::Judging::EachEntry);
    EXPECT_EQ(machine.StartShow(), (std::vector<int>{4, 3, 6, 2}));
    EXPECT_EQ(machine.Enter(4), R::Ignored);
    machine.EndShow();
    const struct {
        int lamp;
        R result;
    } steps[] = {{4, R::Accepted}, {3, R::Accepted}, {2, R::Wrong}, // wrong at the third lamp
                 {4, R::Accepted}, {3, R::Accepted}, {6, R::Accepted}, {2, R::Right}, {4, R::Ignored}};
    // The steps share one machine, so each result depends on those before it: after the wrong
    // third lamp, 4 counts as the first lamp again.
    for (const auto& s : steps)
        EXPECT_EQ(machine.Enter(s.lamp), s.result) << s.lamp;
}

TEST(DialCodeTest, TheSafeOpensLeftToOneThenRightToSeventeen) {
    using D = DialCode::Result;
    // Pins lie 20 degrees apart from pin 0 at -180, so -160 is pin 1, the centre is pin 9 and 160
    // is pin 17. In the first case the dial passes pins 8 and 5, reaches 1, then comes back over
    // 4, 9 and 13 to open at 17.
    const struct {
        const char* why;
        std::vector<float> angles;
        D last;
    } cases[] = {
        {"left to -160, then right to +160", {-20, -80, -160, -100, 0, 80, 160}, D::Opened},
        {"past pin 1 to pin 0", {-40, -160, -180}, D::Reset},
        {"right first: pin 10 is back past the centre", {20}, D::Reset},
        {"stopping at the centre changes nothing", {-160, 0}, D::Centre},
        {"beyond the last pin reads as the last pin", {-160, 400}, D::Reset},
        {"-170 is half way: the even pin 0", {-170}, D::Reset},
        {"-150 rounds to pin 2, on the way", {-150}, D::Turning},
    };
    for (const auto& c : cases) {
        // Each case gets a new safe, and only the result of its last angle is compared.
        DialCode safe({1, 17});
        D result = D::Ignored;
        for (float a : c.angles)
            result = safe.Follow(a);
        EXPECT_EQ(result, c.last) << c.why;
    }
    DialCode safe({1, 17});
    EXPECT_EQ(safe.PinAt(-170), 0);
    EXPECT_EQ(safe.PinAt(-150), 2);
    EXPECT_EQ(safe.PinAt(-1000), 0);
    EXPECT_EQ(safe.PinAt(1000), 18);
}

TEST(DialCodeTest, AResetIgnoresTheDialUntilItIsRearmed) {
    DialCode safe({1, 17});
    EXPECT_EQ(safe.Follow(-160), DialCode::Result::Reached);
    // 180 is pin 18, one past the second target.
    EXPECT_EQ(safe.Follow(180), DialCode::Result::Reset);
    // The dial is still easing past the pins while it spins home: no second reset.
    EXPECT_EQ(safe.Follow(190), DialCode::Result::Ignored);
    // Rearming starts from the first target again, so pin 1 has to be reached once more.
    safe.Rearm();
    EXPECT_EQ(safe.targetIndex(), 0u);
    EXPECT_EQ(safe.Follow(-160), DialCode::Result::Reached);
    // Opens the safe with only the first pin reached; the turn to pin 0 that follows would
    // otherwise be a reset.
    safe.Open();
    EXPECT_EQ(safe.Follow(-180), DialCode::Result::Ignored) << "an opened safe takes no more turns";
}

} // namespace
