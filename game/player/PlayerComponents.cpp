/*
 * Ties each behaviour type to the name the registry knows it by. For Gestures, PlayerMovement,
 * Jump, LookAtPoint and Point that string equals their typeName(), so a rename has to touch both
 * to keep them equal.
 */
#include "game/player/PlayerComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/player/CameraControl.h"
#include "game/player/GameCamera.h"
#include "game/player/Gestures.h"
#include "game/player/Jump.h"
#include "game/player/LookAtPoint.h"
#include "game/player/PlayerMovement.h"
#include "game/player/Point.h"

void RegisterPlayerComponents(engine::ComponentRegistry& registry) {
    registry.Register<Gestures>("Gestures");
    registry.Register<PlayerMovement>("PlayerMovement");
    registry.Register<GameCamera>("GameCamera");
    registry.Register<CameraControl>("CameraControl");
    registry.Register<CameraAdd>("CameraAdd");
    registry.Register<Jump>("Jump");
    registry.Register<LookAtPoint>("LookAtPoint");
    registry.Register<Point>("Point");
}
