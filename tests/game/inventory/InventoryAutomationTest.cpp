/*
 * Runs short automation scripts against a live inventory bar to check the commands and item
 * targets the game adds to the engine's script runner. Each script is parsed, run to its end on
 * the fixture's engine and judged by its result, with the error text kept to explain a failure.
 */
#include "game/inventory/InventoryAutomation.h"

#include "InventoryFixture.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/render/Screen.h"

#include <sstream>

namespace {

struct InventoryAutomationTest : InventoryFixture {
    // Makes a new runner for each script, so the inventory commands have to be added each time.
    // The script's normal output is dropped and its error text is copied only when the caller asks
    // for it.
    engine::ScriptRunner::Result Run(const std::string& script, std::string* errors = nullptr) {
        engine::ScriptRunner runner(engine);
        AddInventoryAutomation(runner);
        std::ostringstream out, err;
        const auto result = runner.Run(engine::ParseScript(script), out, err);
        if (errors)
            *errors = err.str();
        return result;
    }
};

TEST_F(InventoryAutomationTest, ScriptsDragItemsOntoEachOtherAndAskWhatTheBarHolds) {
    const engine::Vec2 coconut = ScreenOf(CollectLanded("Coconut01"));
    CollectLanded("Corkscrew01");
    // The finger ends below the coconut: the dragged picture is held above it.
    const engine::Vec2 finger = coconut - engine::Vec2(InventoryItem::dragOffset);
    // screen:X,Y counts from the top, the engine from the bottom.
    const std::string drop = std::to_string(static_cast<int>(finger.x)) + "," +
                             std::to_string(static_cast<int>(engine::Screen::height() - finger.y));
    std::string errors;
    EXPECT_EQ(Run("expect has Coconut01\n"
                  "expect not has Key01\n"
                  "drag-item Corkscrew01 to screen:" +
                      drop +
                      "\n"
                      "wait 1.2\n"
                      "expect has CoconutHole01\n"
                      "expect not has Coconut01\n",
                  &errors),
              engine::ScriptRunner::Result::Passed)
        << errors;
}

TEST_F(InventoryAutomationTest, AnItemNotInTheBarIsNoTarget) {
    std::string errors;
    // A missing target counts as a failed expectation, and the message has to name the item so
    // that a script's author can find the cause.
    EXPECT_EQ(Run("tap item:Key01\n", &errors), engine::ScriptRunner::Result::ExpectationFailed);
    EXPECT_NE(errors.find("the bar holds no Key01"), std::string::npos) << errors;
}

} // namespace
