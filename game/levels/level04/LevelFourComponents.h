#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes level 4, its views and its fuse panel known to scene files.
void RegisterLevelFourComponents(engine::ComponentRegistry& registry);
