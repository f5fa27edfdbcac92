/*
 * Binds two component classes to the names under which the given registry knows them.
 */
#include "game/core/CoreComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/Flash.h"
#include "game/core/QualityManager.h"

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    registry.Register<Flash>("Flash");
    registry.Register<QualityManager>("QualityManager");
}
