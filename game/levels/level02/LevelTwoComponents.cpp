/*
 * Ties the name of each level 2 component to its class, so that scene files can ask for it by that
 * name.
 */
#include "game/levels/level02/LevelTwoComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/levels/level02/HelmetView.h"
#include "game/levels/level02/Level2.h"
#include "game/levels/level02/LockView.h"
#include "game/levels/level02/MountOnAwake.h"
#include "game/levels/level02/PuzzleCircleView.h"
#include "game/levels/level02/ShaftSubView.h"
#include "game/levels/level02/ShaftView.h"
#include "game/levels/level02/StoneCircle.h"

void RegisterLevelTwoComponents(engine::ComponentRegistry& registry) {
    // For Level2, LockView, HelmetView and MountOnAwake the string equals what typeName() returns.
    // Renaming a string would leave scene files that use the old name without a match.
    registry.Register<Level2>("Level2");
    registry.Register<PuzzleCircleView>("PuzzleCircleView");
    registry.Register<StoneCircle>("StoneCircle");
    registry.Register<ShaftView>("ShaftView");
    registry.Register<ShaftSubView>("ShaftSubView");
    registry.Register<LockView>("LockView");
    registry.Register<HelmetView>("HelmetView");
    registry.Register<MountOnAwake>("MountOnAwake");
}
