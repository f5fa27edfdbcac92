/*
 * Asks the current engine's event system about the pointer's position, and answers false when
 * there is no engine or event system.
 */
#include "game/components/PointerOverUi.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

bool IsPointerOverUi() {
    auto* engine = engine::Engine::currentOrNull();
    auto* events = engine ? engine->FindService<engine::EventSystem>() : nullptr;
    return events && events->IsPointerOverUIObject(engine::Input::current().pointerPosition());
}
