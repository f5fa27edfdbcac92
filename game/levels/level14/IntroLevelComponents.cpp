#include "game/levels/level14/IntroLevelComponents.h"

#include "engine/assets/ComponentRegistry.h"

void RegisterIntroLevelComponents(engine::ComponentRegistry&) {}
