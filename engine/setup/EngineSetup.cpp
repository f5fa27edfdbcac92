/*
 * Joins modules through registration and callbacks. One function fills the component registry; the
 * other gives the pointer router and physics lambdas that reach the UI event system and the mesh
 * registry.
 */
#include "engine/setup/EngineSetup.h"

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/scene/NavComponents.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderCollector.h"
#include "engine/routing/PointerRouter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents() {
    auto& registry = ComponentRegistry::Global();
    RegisterRenderComponents();
    RegisterUiComponents();
    Physics::RegisterComponents(registry);
    RegisterNavComponents(registry);
    registry.Register<AudioSource>("AudioSource");
    RegisterAnimComponents(registry);
}

void ConnectEngineServices(Engine& engine) {
    EventSystem& events = engine.Service<EventSystem>();
    // The lambda holds a reference to the event system, which must live as long as the router may
    // call it.
    engine.Service<PointerRouter>().SetUiHandler(
        [&events](bool pressed, bool released, bool held, Vec2 position) {
            return events.ProcessPointer(pressed, released, held, position);
        });
    // The mesh is looked up by the renderer's current value at each request; an object without a
    // MeshRenderer gives null.
    Physics::SetMeshSource([&engine](const GameObject& object) -> const MeshData* {
        const auto* renderer = object.GetComponent<MeshRenderer>();
        return renderer ? engine.Service<MeshRegistry>().Find(renderer->mesh) : nullptr;
    });
}

} // namespace engine
