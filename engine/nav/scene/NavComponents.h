#pragma once

namespace engine {

class ComponentRegistry;

// Makes NavSurface, NavArea, NavLink, NavObstacle and NavMeshAgent known to scene files.
void RegisterNavComponents(ComponentRegistry& registry);

} // namespace engine
