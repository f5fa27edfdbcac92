/*
 * Ties the type names found in scene files to the chapter, floor, cut scene and level classes
 * created for them.
 */
#include "game/world/WorldComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/world/Chapter01.h"
#include "game/world/Chapter03.h"
#include "game/world/Chapter05.h"
#include "game/world/ChapterFloor.h"
#include "game/world/ChapterManager.h"
#include "game/world/CutScene.h"
#include "game/world/Level.h"

// Each string must match the name in the scene files; renaming a C++ class alone leaves them
// valid.
void RegisterWorldComponents(engine::ComponentRegistry& registry) {
    registry.Register<ChapterManager>("ChapterManager");
    registry.Register<Chapter>("Chapter");
    registry.Register<Chapter01>("Chapter01");
    registry.Register<Chapter03>("Chapter03");
    registry.Register<Chapter05>("Chapter05");
    registry.Register<ChapterFloor>("ChapterFloor");
    registry.Register<CutScene>("CutScene");
    registry.Register<Level>("Level");
}
