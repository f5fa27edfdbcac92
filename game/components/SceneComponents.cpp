/*
 * Fills a component registry so that scene files can name these classes. Each call pairs a C++
 * type with a string, and the same registry then goes to RegisterDragComponents for the dragging
 * family. The strings are part of the scene format, so renaming a class must leave its string
 * alone unless the scenes change with it.
 */
#include "game/components/SceneComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/components/ActiveArea.h"
#include "game/components/Barman.h"
#include "game/components/Boy.h"
#include "game/components/Character.h"
#include "game/components/CrystalTarget.h"
#include "game/components/Dj.h"
#include "game/components/Dog.h"
#include "game/components/DragComponents.h"
#include "game/components/DressGirl.h"
#include "game/components/Fatman.h"
#include "game/components/Fisherman.h"
#include "game/components/Floatable.h"
#include "game/components/Girl01.h"
#include "game/components/Girl03.h"
#include "game/components/Guard.h"
#include "game/components/HeliNumberButton.h"
#include "game/components/HexLockButton.h"
#include "game/components/HexLockPart.h"
#include "game/components/HexPuzzleBase.h"
#include "game/components/InventoryReactor.h"
#include "game/components/MemoryTile.h"
#include "game/components/MonkCharacter.h"
#include "game/components/OldMonk.h"
#include "game/components/PhoneGirl.h"
#include "game/components/PoolMonk.h"
#include "game/components/Puzzle.h"
#include "game/components/Removable.h"
#include "game/components/Touchable.h"
#include "game/components/UmbrellaGirl.h"
#include "game/components/View.h"

void RegisterSceneComponents(engine::ComponentRegistry& registry) {
    registry.Register<ActiveArea>("ActiveArea");
    // An entry need not be a BaseComponent: Removable and HexPuzzlePiece derive straight from
    // engine::Behaviour.
    registry.Register<Removable>("Removable");
    registry.Register<Floatable>("Floatable");
    registry.Register<Touchable>("Touchable");
    // Tap targets that carry a puzzle's data.
    registry.Register<CrystalTarget>("CrystalTarget");
    registry.Register<HeliNumberButton>("HeliNumberButton");
    registry.Register<HexLockButton>("HexLockButton");
    registry.Register<HexLockPart>("HexLockPart");
    registry.Register<HexPuzzleBase>("HexPuzzleBase");
    registry.Register<HexPuzzlePiece>("HexPuzzlePiece");
    registry.Register<MemoryTile>("MemoryTile");
    // Registering a base does not cover its subclasses, as the template argument is the exact type
    // paired with the name. OldMonk therefore has an entry besides MonkCharacter and Character.
    registry.Register<Character>("Character");
    registry.Register<Barman>("Barman");
    registry.Register<Boy>("Boy");
    registry.Register<Dj>("Dj");
    registry.Register<Dog>("Dog");
    registry.Register<DressGirl>("DressGirl");
    registry.Register<Fatman>("Fatman");
    registry.Register<Fisherman>("Fisherman");
    registry.Register<Girl01>("Girl01");
    registry.Register<Girl03>("Girl03");
    registry.Register<Guard>("Guard");
    registry.Register<MonkCharacter>("MonkCharacter");
    registry.Register<OldMonk>("OldMonk");
    registry.Register<PhoneGirl>("PhoneGirl");
    // Despite the name, this one derives directly from Character, so it has no isAwake or
    // animOffset field.
    registry.Register<PoolMonk>("PoolMonk");
    registry.Register<UmbrellaGirl>("UmbrellaGirl");
    registry.Register<InventoryReactor>("InventoryReactor");
    // The bases can be placed in a scene as they are. A plain Puzzle has empty OnUpdate and
    // SkipPuzzle methods, so it does not judge its own win.
    registry.Register<View>("View");
    registry.Register<Puzzle>("Puzzle");

    // Sliders, rotators, draggables, drag areas, doors and number wheels.
    RegisterDragComponents(registry);
}
