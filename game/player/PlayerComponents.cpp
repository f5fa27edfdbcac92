#include "game/player/PlayerComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/player/GameCamera.h"
#include "game/player/Gestures.h"
#include "game/player/PlayerMovement.h"

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
    registry.Register<Gestures>("Gestures");
    registry.Register<PlayerMovement>("PlayerMovement");
    registry.Register<GameCamera>("GameCamera");
}
