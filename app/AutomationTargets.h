#pragma once

namespace engine {
class ScriptRunner;
}

// Wires the script targets and queries that the engine itself can answer (obj:NAME).
void AddEngineAutomation(engine::ScriptRunner& runner);

// Wires the queries the game's subsystems answer (sound, music...).
void AddGameAutomation(engine::ScriptRunner& runner);
