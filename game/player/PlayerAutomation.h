#pragma once

namespace engine {
class ScriptRunner;
}

// The automation condition idle: no fade running, no camera flight and the player not walking.
void AddPlayerAutomation(engine::ScriptRunner& runner);
