#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes level 2, its views and its stone rings known to scene files.
void RegisterLevelTwoComponents(engine::ComponentRegistry& registry);
