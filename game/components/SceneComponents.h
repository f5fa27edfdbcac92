#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the scene components, tap targets, characters, views and puzzles known to scene files.
void RegisterSceneComponents(engine::ComponentRegistry& registry);
