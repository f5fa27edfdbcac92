#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the hint module's scene components known to scene files.
void RegisterHintsComponents(engine::ComponentRegistry& registry);
