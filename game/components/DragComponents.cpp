/*
 * Ties each drag component class to the name under which scene files ask for it. It has to run on
 * a registry before scenes that use these names are loaded from it.
 */
#include "game/components/DragComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/components/BlockSlider.h"
#include "game/components/BlockingSlider.h"
#include "game/components/Door.h"
#include "game/components/DragArea.h"
#include "game/components/Draggable.h"
#include "game/components/LockNumber.h"
#include "game/components/Rotator.h"
#include "game/components/Slider.h"
#include "game/components/SliderButton.h"

// The strings are part of the scene data format, so renaming a class must not change its string
// unless the scenes change too.
void RegisterDragComponents(engine::ComponentRegistry& registry) {
    registry.Register<Slider>("Slider");
    // Needs its own entry although it behaves as a Slider, or scenes could not create the derived
    // type.
    registry.Register<BlockingSlider>("BlockingSlider");
    registry.Register<SliderButton>("SliderButton");
    registry.Register<BlockSlider>("BlockSlider");
    registry.Register<Rotator>("Rotator");
    registry.Register<Draggable>("Draggable");
    registry.Register<DragArea>("DragArea");
    registry.Register<Door>("Door");
    registry.Register<LockNumber>("LockNumber");
}
