/*
 * Binds the level's component classes to the names under which the registry knows them. Register
 * is instantiated for each class, which is why all their full headers are included here.
 */
#include "game/levels/level05/LevelFiveComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/levels/level05/BedView.h"
#include "game/levels/level05/ColorField.h"
#include "game/levels/level05/ColorPuzzleView.h"
#include "game/levels/level05/DrawerView.h"
#include "game/levels/level05/Level5.h"
#include "game/levels/level05/LockPin.h"
#include "game/levels/level05/PaintingView.h"
#include "game/levels/level05/PapersView.h"
#include "game/levels/level05/SafeView.h"
#include "game/levels/level05/Symbols.h"
#include "game/levels/level05/SymbolsView.h"

// Each string repeats the class name, as typeName() does in Level5, SafeView or LockPin. Rename
// both together, or the registered name and the reported one drift apart.
void RegisterLevelFiveComponents(engine::ComponentRegistry& registry) {
    registry.Register<Level5>("Level5");
    registry.Register<PaintingView>("PaintingView");
    registry.Register<SafeView>("SafeView");
    registry.Register<LockPin>("LockPin");
    registry.Register<SymbolsView>("SymbolsView");
    registry.Register<Symbols>("Symbols");
    registry.Register<ColorPuzzleView>("ColorPuzzleView");
    registry.Register<ColorField>("ColorField");
    registry.Register<BedView>("BedView");
    registry.Register<PapersView>("PapersView");
    registry.Register<DrawerView>("DrawerView");
}
