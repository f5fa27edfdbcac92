/*
 * Drives the options and help windows through text scripts instead of direct calls. Each test adds
 * the window bindings to a ScriptRunner on the fixture's engine, opens the options and runs a
 * parsed script. It then judges the run by its result, its printed output and its error text.
 */
#include "game/ui/WindowAutomation.h"

#include "WindowFixture.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"

#include <sstream>

namespace windows_test {
namespace {

using WindowAutomationTest = WindowFixture;

TEST_F(WindowAutomationTest, ScriptsSeeTheWindowAndPressButtonsByTheirLanguageKey) {
    engine::ScriptRunner runner(engine);
    AddWindowAutomation(runner);
    manager->ShowWindow(WindowManager::WindowType::OPTIONS, false);
    std::ostringstream out, err;
    // The waits outlast the box animations: 1 covers the 0.8 s reveal, during which requests are
    // ignored, and 0.6 covers the 0.5 s hide before the window reads NONE.
    const auto result = runner.Run(engine::ParseScript(R"(
        expect window == OPTIONS
        wait 1
        tap button:howToPlayHeader
        until window == HELP within 3
        wait 1
        print window
        key back
        wait 0.6
        expect window == NONE
    )"),
                                   out, err);
    EXPECT_EQ(result, engine::ScriptRunner::Result::Passed) << err.str();
    EXPECT_EQ(out.str(), "window = HELP\n");
}

TEST_F(WindowAutomationTest, AButtonNoLanguageKeyLabelsIsNoTarget) {
    engine::ScriptRunner runner(engine);
    AddWindowAutomation(runner);
    manager->ShowWindow(WindowManager::WindowType::OPTIONS, false);
    std::ostringstream out, err;
    const auto result = runner.Run(engine::ParseScript("wait 1\ntap button:creditsHeader\n"), out, err);
    EXPECT_NE(result, engine::ScriptRunner::Result::Passed);
    EXPECT_NE(err.str().find("creditsHeader"), std::string::npos) << err.str();
}

} // namespace
} // namespace windows_test
