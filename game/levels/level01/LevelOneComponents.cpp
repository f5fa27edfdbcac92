#include "game/levels/level01/LevelOneComponents.h"

#include "engine/assets/ComponentRegistry.h"

void RegisterLevelOneComponents(engine::ComponentRegistry&) {}
