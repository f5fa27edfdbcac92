#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the first level's tutorial known to scene files.
void RegisterTutorialComponents(engine::ComponentRegistry& registry);
