/*
 * Registers the five navigation behaviours with a component registry. Each string equals what that
 * type's typeName() returns; the two are separate literals, so a renamed component has to be
 * changed in both places.
 */
#include "engine/nav/scene/NavComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/nav/scene/NavArea.h"
#include "engine/nav/scene/NavLink.h"
#include "engine/nav/scene/NavMeshAgent.h"
#include "engine/nav/scene/NavObstacle.h"
#include "engine/nav/scene/NavSurface.h"

namespace engine {

void RegisterNavComponents(ComponentRegistry& registry) {
    registry.Register<NavSurface>("NavSurface");
    registry.Register<NavArea>("NavArea");
    registry.Register<NavLink>("NavLink");
    registry.Register<NavObstacle>("NavObstacle");
    registry.Register<NavMeshAgent>("NavMeshAgent");
}

} // namespace engine
