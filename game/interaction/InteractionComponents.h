#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the hotspots, rules, reactions, savers and the resetter known to scene files.
void RegisterInteractionComponents(engine::ComponentRegistry& registry);
