/*
 * Registers the level's component classes with a registry, each under a string equal to its class
 * name.
 */
#include "game/levels/level03/LevelThreeComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/levels/level03/CageView.h"
#include "game/levels/level03/ChestLockView.h"
#include "game/levels/level03/ChestTile.h"
#include "game/levels/level03/ChestView.h"
#include "game/levels/level03/Level3.h"
#include "game/levels/level03/PropellerView.h"
#include "game/levels/level03/ShellView.h"
#include "game/levels/level03/SubmarineView.h"
#include "game/levels/level03/VaseView.h"

// A new component of this level needs its own line here, or the registry gets no entry for it. For
// Level3, PropellerView and ShellView the string equals what typeName() returns.
void RegisterLevelThreeComponents(engine::ComponentRegistry& registry) {
    registry.Register<Level3>("Level3");
    registry.Register<CageView>("CageView");
    registry.Register<ChestLockView>("ChestLockView");
    registry.Register<ChestTile>("ChestTile");
    registry.Register<ChestView>("ChestView");
    registry.Register<PropellerView>("PropellerView");
    registry.Register<SubmarineView>("SubmarineView");
    registry.Register<ShellView>("ShellView");
    registry.Register<VaseView>("VaseView");
}
