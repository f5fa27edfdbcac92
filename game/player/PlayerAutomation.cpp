#include "game/player/PlayerAutomation.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Flash.h"
#include "game/core/GameServices.h"
#include "game/player/PlayerMovement.h"
#include "game/world/IGameCamera.h"
#include "game/world/IInventoryAccess.h"
#include "game/world/Level.h"

namespace {

bool Loading() {
    return engine::Engine::current().scenes().isLoading();
}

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

bool Under(const engine::GameObject& object, const engine::GameObject* ancestor) {
    for (const engine::Transform* t = object.transform(); ancestor && t; t = t->parent())
        if (t->gameObject() == ancestor)
            return true;
    return false;
}

// A window, screen or menu still coming in or going out: a tween of a UI object that will end
// (in its delay or running).  Endless loops and paused tweens never end and bare delayed calls
// move nothing, so none of them count; nor do the inventory bar's items, which pulse one after
// another for as long as one is held.
bool UiAnimating() {
    const auto* inventory = dynamic_cast<const engine::Component*>(Services().inventoryBar.get());
    const engine::GameObject* bar = inventory ? inventory->gameObject() : nullptr;
    return engine::TweenManager::Get().AnyRunning([bar](const engine::TweenState& tween) {
        const engine::GameObject* owner = tween.ownerObject();
        return tween.loops >= 0 && !tween.paused && tween.driver() && owner &&
               engine::RectTransform::From(owner->transform()) && !Under(*owner, bar);
    });
}

} // namespace

void AddPlayerAutomation(engine::ScriptRunner& runner) {
    runner.AddQuery("idle", [](const std::vector<std::string>&) -> std::optional<std::string> {
        return !Loading() && !Fading() && !CameraFlying() && !PlayerWalking() && !UiAnimating() ? "true"
                                                                                                : "false";
    });
}
