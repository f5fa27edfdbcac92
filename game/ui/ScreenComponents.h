#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the start screen, intro card, level select, HUD and button behaviours nameable in scene
// files.
void RegisterScreenComponents(engine::ComponentRegistry& registry);
