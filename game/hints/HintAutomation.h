#pragma once

namespace engine {
class ScriptRunner;
}

// Script access to hints: the query "hints" (the hint-point balance).
void AddHintAutomation(engine::ScriptRunner& runner);
