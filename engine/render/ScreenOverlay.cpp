/*
 * Keeps an overlay listed in the current engine's registry while it is enabled.
 */
#include "engine/render/ScreenOverlay.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/render/RendererRegistry.h"

namespace engine {

// Add skips an item already listed, so a repeated enable leaves one entry.
void ScreenOverlay::OnEnable() {
    Engine::current().Service<RendererRegistry>().overlays.Add(this);
}
void ScreenOverlay::OnDisable() {
    Engine::current().Service<RendererRegistry>().overlays.Remove(this);
}

void ScreenOverlay::Reflect(FieldVisitor& v) {
    v.Field("texture", texture);
    v.Field("colour", colour);
    v.Field("depth", depth);
}

} // namespace engine
