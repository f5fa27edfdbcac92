/*
 * Runs short text scripts through the engine's script runner to check that they can read and test
 * the current hint balance.
 */
#include "game/hints/HintAutomation.h"

#include "HintsFixture.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"

#include <sstream>

namespace {

struct HintAutomationTest : HintsFixture {
    engine::ScriptRunner::Result Run(const std::string& script, std::string* output) {
        engine::ScriptRunner runner(engine);
        // Each Run makes a new runner, so the hint names have to be added again before the script
        // starts.
        AddHintAutomation(runner);
        std::ostringstream out, err;
        const auto result = runner.Run(engine::ParseScript(script), out, err);
        *output = out.str() + err.str();
        return result;
    }
};

TEST_F(HintAutomationTest, ScriptsReadTheBalance) {
    std::string output;
    EXPECT_EQ(Run("expect hints == 2\nprint hints\n", &output), engine::ScriptRunner::Result::Passed)
        << output;
    EXPECT_EQ(output, "hints = 2\n");
    // Lowers the balance from 2 to 1, so the expectation that passed above now has to fail.
    Hints::AddHintPoints(-1);
    EXPECT_EQ(Run("expect hints == 2\n", &output), engine::ScriptRunner::Result::ExpectationFailed) << output;
}

} // namespace
