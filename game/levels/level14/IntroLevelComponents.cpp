/*
 * Registers the Level14 class with the component registry under the name "Level14".
 */
#include "game/levels/level14/IntroLevelComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/levels/level14/Level14.h"

void RegisterIntroLevelComponents(engine::ComponentRegistry& registry) {
    registry.Register<Level14>("Level14");
}
