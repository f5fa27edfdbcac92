#pragma once

namespace engine {
class ScriptRunner;
}

// Script queries and targets of the menu screens: `memory N` ("true" once memory N is
// collected) and `ui:PATH` (the centre of the UI element at PATH below a canvas root; the
// path may start with the canvas root's own name).
void AddScreenAutomation(engine::ScriptRunner& runner);
