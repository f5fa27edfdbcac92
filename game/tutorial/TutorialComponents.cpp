/*
 * Registers Tutorial under the same string its typeName returns.
 */
#include "game/tutorial/TutorialComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/tutorial/Tutorial.h"

void RegisterTutorialComponents(engine::ComponentRegistry& registry) {
    registry.Register<Tutorial>("Tutorial");
}
