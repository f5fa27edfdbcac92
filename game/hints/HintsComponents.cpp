#include "game/hints/HintsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/hints/AttractAttention.h"
#include "game/hints/Blinkable.h"
#include "game/hints/ButtonAttractAttention.h"

void RegisterHintsComponents(engine::ComponentRegistry& registry) {
    registry.Register<AttractAttention>("AttractAttention");
    registry.Register<ButtonAttractAttention>("ButtonAttractAttention");
    registry.Register<Blinkable>("Blinkable");
}
