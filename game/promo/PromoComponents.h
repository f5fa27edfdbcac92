#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the promotion's component classes with the scene loader.
void RegisterPromoComponents(engine::ComponentRegistry& registry);
