/*
 * Ties each memory component class to the string by which scene data asks for it.
 */
#include "game/memories/MemoryComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/memories/CollectAllBox.h"
#include "game/memories/GlimpseBox.h"
#include "game/memories/GlimpseItem.h"
#include "game/memories/GlimpsesWindow.h"
#include "game/memories/LevelGlimpses.h"
#include "game/memories/MemoryCount.h"

void RegisterMemoryComponents(engine::ComponentRegistry& registry) {
    // Scene files store these strings, so a class can be renamed freely but its string has to
    // change together with the scenes.
    registry.Register<GlimpseBox>("GlimpseBox");
    registry.Register<LevelGlimpses>("LevelGlimpses");
    registry.Register<MemoryCount>("MemoryCount");
    registry.Register<CollectAllBox>("CollectAllBox");
    registry.Register<GlimpseItem>("GlimpseItem");
    registry.Register<GlimpsesWindow>("GlimpsesWindow");
}
