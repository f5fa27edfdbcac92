/*
 * Checks that the "idle" condition added to the script runner is false during a walk and true
 * before it and after it ends.
 */
#include "game/player/PlayerAutomation.h"

#include "engine/automation/ScriptRunner.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

TEST_F(PlayerFixture, ThePlayerIsNotIdleWhileWalking) {
    engine::ScriptRunner runner(engine);
    AddPlayerAutomation(runner);
    EXPECT_EQ(runner.Evaluate({"idle"}, nullptr), true);
    TapFloor({4, 0, 4});
    Run(0.3f);
    EXPECT_EQ(runner.Evaluate({"idle"}, nullptr), false);
    Run(8);
    EXPECT_EQ(runner.Evaluate({"idle"}, nullptr), true);
}

} // namespace
