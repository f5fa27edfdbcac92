#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes level 1, its views and its cube puzzle known to scene files.
void RegisterLevelOneComponents(engine::ComponentRegistry& registry);
