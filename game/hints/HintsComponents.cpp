/*
 * Ties the component classes of the hint module to the names that scene files know them by. The
 * names are plain strings, so changing one still compiles but cuts off scenes that use the old
 * name.
 */
#include "game/hints/HintsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/hints/AttractAttention.h"
#include "game/hints/Blinkable.h"
#include "game/hints/ButtonAttractAttention.h"
#include "game/hints/HintArrow.h"
#include "game/hints/HintView.h"
#include "game/hints/HintsService.h"
#include "game/hints/HintsWindow.h"

void RegisterHintsComponents(engine::ComponentRegistry& registry) {
    registry.Register<AttractAttention>("AttractAttention");
    registry.Register<ButtonAttractAttention>("ButtonAttractAttention");
    registry.Register<Blinkable>("Blinkable");
    registry.Register<HintArrow>("HintArrow");
    registry.Register<HintsService>("HintsService");
    registry.Register<HintsWindow>("HintsWindow");
    // The two view classes differ only in their type name, yet each needs its own entry.
    registry.Register<HintView>("HintView");
    registry.Register<HintNumbersView>("HintNumbersView");
}
