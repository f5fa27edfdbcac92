/*
 * Enters lights and scene settings in the engine's renderer registry while they are enabled and
 * exposes their fields to visitors. CollectWorld reads those lists each time it fills a draw list,
 * so changed values need no further notice.
 */
#include "engine/render/Light.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/render/RendererRegistry.h"

namespace engine {

void Light::OnEnable() {
    Engine::current().Service<RendererRegistry>().lights.Add(this);
}
void Light::OnDisable() {
    Engine::current().Service<RendererRegistry>().lights.Remove(this);
}

void Light::Reflect(FieldVisitor& v) {
    // The names follow the order of Light::Type, so a new type needs its name at the same place.
    v.Field("kind", type, {"Directional", "Point"}); // "type" names the component itself
    v.Field("colour", colour);
    v.Field("intensity", intensity);
    v.Field("range", range);
    v.Field("shadows", shadows);
    v.Field("shadowStrength", shadowStrength);
}

void RenderSettings::OnEnable() {
    Engine::current().Service<RendererRegistry>().settings.Add(this);
}
void RenderSettings::OnDisable() {
    Engine::current().Service<RendererRegistry>().settings.Remove(this);
}

void RenderSettings::Reflect(FieldVisitor& v) {
    v.Field("ambient", ambient);
    v.Field("fog", fog);
    v.Field("fogColour", fogColour);
    v.Field("fogStart", fogStart);
    v.Field("fogEnd", fogEnd);
    // Copied to the sun during collection, so it applies to whichever light becomes the sun.
    v.Field("shadowDistance", shadowDistance);
}

} // namespace engine
