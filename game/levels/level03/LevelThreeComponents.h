#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes level 3, its views and the chest's tiles known to scene files.
void RegisterLevelThreeComponents(engine::ComponentRegistry& registry);
