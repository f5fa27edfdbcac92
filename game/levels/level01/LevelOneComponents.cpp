/*
 * Ties each component class of the level to the name under which the registry knows it, in one
 * call that takes the registry by reference.
 */
#include "game/levels/level01/LevelOneComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/levels/level01/CoconutView.h"
#include "game/levels/level01/ContainerView.h"
#include "game/levels/level01/DoorLockView.h"
#include "game/levels/level01/DoorView.h"
#include "game/levels/level01/FishermanView.h"
#include "game/levels/level01/HandleView.h"
#include "game/levels/level01/Level1.h"
#include "game/levels/level01/StoneCube.h"
#include "game/levels/level01/StoneView.h"

void RegisterLevelOneComponents(engine::ComponentRegistry& registry) {
    // The strings equal the class names, but renaming a class does not by itself change the name
    // that scene files use.
    registry.Register<Level1>("Level1");
    registry.Register<ContainerView>("ContainerView");
    registry.Register<StoneView>("StoneView");
    registry.Register<StoneCube>("StoneCube");
    registry.Register<HandleView>("HandleView");
    registry.Register<DoorView>("DoorView");
    registry.Register<FishermanView>("FishermanView");
    registry.Register<DoorLockView>("DoorLockView");
    registry.Register<CoconutView>("CoconutView");
}
