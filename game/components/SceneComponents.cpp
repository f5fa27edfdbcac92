#include "game/components/SceneComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/components/ActiveArea.h"
#include "game/components/Character.h"
#include "game/components/Floatable.h"
#include "game/components/InventoryReactor.h"
#include "game/components/Puzzle.h"
#include "game/components/Removable.h"
#include "game/components/Touchable.h"
#include "game/components/View.h"

void RegisterSceneComponents(engine::ComponentRegistry& registry) {
    registry.Register<ActiveArea>("ActiveArea");
    registry.Register<Removable>("Removable");
    registry.Register<Floatable>("Floatable");
    registry.Register<Touchable>("Touchable");
    registry.Register<Character>("Character");
    registry.Register<InventoryReactor>("InventoryReactor");
    registry.Register<View>("View");
    registry.Register<Puzzle>("Puzzle");
}
