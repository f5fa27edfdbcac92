/*
 * Registers Main and Game under the same names their typeName() methods return.
 */
#include "game/core/FlowComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/Game.h"
#include "game/core/Main.h"

void RegisterFlowComponents(engine::ComponentRegistry& registry) {
    registry.Register<Main>("Main");
    registry.Register<Game>("Game");
}
