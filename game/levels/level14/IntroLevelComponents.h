#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the intro level known to scene files.
void RegisterIntroLevelComponents(engine::ComponentRegistry& registry);
