#pragma once

namespace engine {
class ComponentRegistry;
}

// Gestures, PlayerMovement, GameCamera and the small motion behaviours kept with them.
void RegisterPlayerComponents(engine::ComponentRegistry& registry);
