#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the game core's scene components (Flash, QualityManager) known to scene files.
void RegisterCoreComponents(engine::ComponentRegistry& registry);
