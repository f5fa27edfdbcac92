#pragma once

namespace engine {
class ComponentRegistry;
}

namespace GameSetup {

// Every level's components, through the registration function each level folder declares with
// tm_level; its definition is made by the build.
void RegisterLevelComponents(engine::ComponentRegistry& registry);

} // namespace GameSetup
