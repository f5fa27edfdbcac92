#pragma once

namespace engine {
class ScriptRunner;
}

// What automation scripts may ask of the application, the chapters and the current level:
// the queries location, level, view, complete, lastCompleteLevel and fading, and the targets
// hotspot:N, view:N and cid:ID.
void AddWorldAutomation(engine::ScriptRunner& runner);
