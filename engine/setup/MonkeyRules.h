#pragma once

namespace engine {

class Monkey;

// The engine's candidates and invariants for random play: enabled colliders the main camera
// sees and interactable buttons on the canvases are worth pressing; no delayed call or routine
// may outlive its object.
void AddEngineMonkeyRules(Monkey& monkey);

} // namespace engine
