/*
 * Ties the name of each level 4 component to its C++ type in the registry it is given. It keeps no
 * state of its own, and the registrations do not depend on one another.
 */
#include "game/levels/level04/LevelFourComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/levels/level04/BoxView.h"
#include "game/levels/level04/ChimneyView.h"
#include "game/levels/level04/ElectricPuzzleView.h"
#include "game/levels/level04/ElevatorView.h"
#include "game/levels/level04/Fuse.h"
#include "game/levels/level04/FuseConnection.h"
#include "game/levels/level04/GirlView.h"
#include "game/levels/level04/Level4.h"
#include "game/levels/level04/PressureArrow.h"
#include "game/levels/level04/RoofDoorLockView.h"
#include "game/levels/level04/RoofDoorView.h"
#include "game/levels/level04/WoodenBarView.h"
#include "game/puzzles/ElevatorPanelView.h"

// Has to run before a scene that uses these names is loaded.
void RegisterLevelFourComponents(engine::ComponentRegistry& registry) {
    // Each string repeats the class name, and for Level4, GirlView, Fuse, FuseConnection and
    // PressureArrow also what typeName() returns; change them together.
    registry.Register<Level4>("Level4");
    registry.Register<BoxView>("BoxView");
    registry.Register<WoodenBarView>("WoodenBarView");
    registry.Register<ChimneyView>("ChimneyView");
    registry.Register<GirlView>("GirlView");
    registry.Register<RoofDoorView>("RoofDoorView");
    registry.Register<RoofDoorLockView>("RoofDoorLockView");
    registry.Register<ElevatorView>("ElevatorView");
    registry.Register<ElevatorPanelView>("ElevatorPanelView");
    registry.Register<ElectricPuzzleView>("ElectricPuzzleView");
    registry.Register<Fuse>("Fuse");
    registry.Register<FuseConnection>("FuseConnection");
    registry.Register<PressureArrow>("PressureArrow");
}
