/*
 * Passes calls from scene objects on to Level::instance. The forwarding functions test the
 * instance on each call, so callers need no check of their own while no level is current. The UI
 * test is static on Level and needs no instance.
 */
#include "game/components/CurrentLevel.h"

#include "engine/core/Log.h"
#include "game/world/Level.h"

#include <exception>

namespace CurrentLevel {

bool exists() {
    return static_cast<bool>(Level::instance);
}

void HintEvent(BaseComponent* component) {
    if (!Level::instance)
        return;
    // Hint tracking is a side effect of a component event, so an exception is logged here and does
    // not unwind into the code that raised the event.
    try {
        Level::instance->HintEvent(component);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Hint tracking failed: ") + e.what());
    } catch (...) {
        // Catches thrown values that are not std::exception and so carry no what() text.
        engine::Log::Warning("Hint tracking failed");
    }
}

bool IsPointerOverUIObject() {
    return Level::IsPointerOverUIObject();
}

void OpenView(int viewId) {
    if (Level::instance)
        Level::instance->OpenView(viewId, false);
}

void EnableHint(BaseComponent* component, bool state) {
    if (Level::instance)
        Level::instance->EnableHint(component, state);
}

void ResetIsPopupViewOpened() {
    if (Level::instance)
        Level::instance->ResetIsPopupViewOpened();
}

void InteractableClicked(Interactable* interactable) {
    if (Level::instance)
        Level::instance->InteractableClicked(interactable);
}

void ShowCutScene(int sceneId) {
    if (Level::instance)
        Level::instance->ShowCutScene(sceneId);
}

void PreExit() {
    if (Level::instance)
        Level::instance->PreExit();
}

void InteractPreExit() {
    if (Level::instance)
        Level::instance->InteractPreExit();
}

void LevelComplete() {
    if (Level::instance)
        Level::instance->LevelComplete();
}

} // namespace CurrentLevel
