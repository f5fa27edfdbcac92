/*
 * Registers a query that answers with the hint-point balance as text, and with no value if given
 * any argument.
 */
#include "game/hints/HintAutomation.h"

#include "engine/automation/ScriptRunner.h"
#include "game/hints/Hints.h"

void AddHintAutomation(engine::ScriptRunner& runner) {
    runner.AddQuery("hints", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (!args.empty())
            return std::nullopt;
        return std::to_string(Hints::hintsPoints);
    });
}
