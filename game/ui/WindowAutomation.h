#pragma once

namespace engine {
class ScriptRunner;
}

// Automation for the windows: the query "window" (the WindowType name of the window up, or
// NONE) and the target "button:KEY" (the active UI button whose label comes from the language
// key KEY, pressed at the centre of its rect).
void AddWindowAutomation(engine::ScriptRunner& runner);
