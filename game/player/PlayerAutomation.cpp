/*
 * Answers the script query idle from three singletons, asked afresh on each call with nothing
 * cached. A missing Flash, Level, camera or player counts as not busy, so the query reads "true"
 * in a scene that has none of them.
 */
#include "game/player/PlayerAutomation.h"

#include "engine/automation/ScriptRunner.h"
#include "game/core/Flash.h"
#include "game/player/PlayerMovement.h"
#include "game/world/IGameCamera.h"
#include "game/world/Level.h"

namespace {

bool Fading() {
    const Flash* flash = Flash::instance.get();
    return flash && flash->active;
}

bool CameraFlying() {
    const Level* level = Level::instance.get();
    const IGameCamera* camera = level ? level->camera() : nullptr;
    return camera && camera->mode() == IGameCamera::CameraMode::Zooming;
}

bool PlayerWalking() {
    const PlayerMovement* player = PlayerMovement::instance.get();
    return player && player->isWalking();
}

} // namespace

void AddPlayerAutomation(engine::ScriptRunner& runner) {
    runner.AddQuery("idle", [](const std::vector<std::string>&) -> std::optional<std::string> {
        return !Fading() && !CameraFlying() && !PlayerWalking() ? "true" : "false";
    });
}
