#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the platform services' scene components (the bridge object) known to scene files.
void RegisterPlatformComponents(engine::ComponentRegistry& registry);
