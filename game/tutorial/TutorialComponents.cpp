#include "game/tutorial/TutorialComponents.h"

#include "engine/assets/ComponentRegistry.h"

void RegisterTutorialComponents(engine::ComponentRegistry&) {}
