/*
 * Builds a frame's draw list from the enabled render components and teaches the scene loader to
 * create them. At load time, ReadMesh turns a "mesh" value into a MeshRenderer whose mesh id comes
 * from the shared mesh registry. Each frame, CollectWorld copies camera, settings, lights and
 * drawables out of the RendererRegistry lists, whose order decides which settings and which sun
 * win. CollectOverlays appends to the same UI list that holds the UI items, so it has to run after
 * they are added.
 */
#include "engine/render/RenderCollector.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RendererRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <sstream>

namespace engine {

namespace {

// The parameters of a procedural shape as scene files write them.
struct ShapeSpec {
    std::string shape = "box";
    Vec3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 1;
    float cornerRadius = 0.1f;
    // One chamfer step by default: a software rasteriser pays for every triangle of the hundreds
    // of boxes a diorama is built from; a close-up piece can ask for a rounder edge.
    int cornerSegments = 1;
    float minorRadius = 0.15f;
    int segments = 24;
    std::vector<Vec3> outline; // for "extruded": x, y used; z ignored
    float depth = 0.1f;
    float bevel = 0;

    // Values a scene file leaves out are meant to keep the defaults above. ReadMesh runs this on
    // the same JSON object as the renderer's own Reflect, so the two share one set of field names.
    void Reflect(FieldVisitor& v) {
        v.Field("shape", shape);
        v.Field("size", size);
        v.Field("radius", radius);
        v.Field("height", height);
        v.Field("cornerRadius", cornerRadius);
        v.Field("cornerSegments", cornerSegments);
        v.Field("minorRadius", minorRadius);
        v.Field("segments", segments);
        v.Field("outline", outline);
        v.Field("depth", depth);
        v.Field("bevel", bevel);
    }

    // Identifies the geometry in the mesh registry, so each field that Make reads must appear
    // here; otherwise two different shapes would share one mesh. A default spec gives
    // "box:1,1,1:0.5:1:0.1:1:0.15:24:0.1:0". Outline z is left out because Make ignores it as
    // well.
    std::string Key() const {
        std::ostringstream k;
        k << shape << ':' << size.x << ',' << size.y << ',' << size.z << ':' << radius << ':' << height << ':'
          << cornerRadius << ':' << cornerSegments << ':' << minorRadius << ':' << segments << ':' << depth
          << ':' << bevel;
        for (const Vec3& p : outline)
            k << ':' << p.x << ',' << p.y;
        return k.str();
    }

    MeshData Make() const {
        if (shape == "box")
            return MakeBox(size);
        // The step count is held to 1 through 8: 0 becomes 1 and 20 becomes 8.
        if (shape == "roundedBox")
            return MakeRoundedBox(size, cornerRadius, std::clamp(cornerSegments, 1, 8));
        // The second count is half the first but at least 4: 24 segments give 12, while 6 give 4
        // rather than 3.
        if (shape == "sphere")
            return MakeSphere(radius, segments, std::max(4, segments / 2));
        if (shape == "capsule")
            return MakeCapsule(radius, height, segments);
        if (shape == "cylinder")
            return MakeCylinder(radius, height, segments);
        if (shape == "cone")
            return MakeCone(radius, height, segments);
        // Same halving as the sphere with a floor of 6, so 24 gives 12 and 8 gives 6.
        if (shape == "torus")
            return MakeTorus(radius, minorRadius, segments, std::max(6, segments / 2));
        if (shape == "hexPrism")
            return MakeHexagonalPrism(radius, height);
        if (shape == "octPrism")
            return MakeOctagonalPrism(radius, height);
        if (shape == "plane")
            return MakePlane(size.x, size.z);
        if (shape == "extruded") {
            std::vector<glm::vec2> points;
            for (const Vec3& p : outline)
                points.emplace_back(p.x, p.y);
            ExtrusionOptions options;
            options.depth = depth;
            options.bevel = bevel;
            return MakeExtrudedOutline(points, options);
        }
        // Reached only for a name that matched no branch; ReadMesh rejects such names through
        // Known before it asks for a mesh.
        return {};
    }

    // This list must stay in step with the branches of Make. A shape added only there is refused
    // at load, and one added only here loads with an empty mesh.
    bool Known() const {
        for (const char* s : {"box", "roundedBox", "sphere", "capsule", "cylinder", "cone", "torus",
                              "hexPrism", "octPrism", "plane", "extruded"})
            if (shape == s)
                return true;
        return false;
    }
};

void ReadMesh(GameObject& go, const nlohmann::json& value, FieldVisitor&) {
    ShapeSpec spec;
    auto* renderer = go.AddComponent<MeshRenderer>();
    // One pass fills both the shape and the renderer, so "size" and "material" can sit side by
    // side in one "mesh" object.
    SceneLoader::ReadFields(value, go.name() + ": mesh", [&](FieldVisitor& v) {
        spec.Reflect(v);
        renderer->Reflect(v);
    });
    // Checked before the registry is touched, so that no empty mesh is stored under a misspelt
    // shape.
    if (!spec.Known())
        throw SceneError(go.name() + ": mesh: unknown shape \"" + spec.shape + "\"");
    // Objects with equal specs ask for the same key and can share one mesh. The lambda holds spec
    // by reference, so it may only be called while this function is running.
    renderer->mesh =
        Engine::current().Service<MeshRegistry>().FindOrAdd(spec.Key(), [&] { return spec.Make(); });
}

} // namespace

void RegisterRenderComponents() {
    auto& registry = ComponentRegistry::Global();
    registry.Register<Camera>("Camera");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<Light>("Light");
    registry.Register<RenderSettings>("RenderSettings");
    registry.Register<ScreenOverlay>("ScreenOverlay");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    SceneLoader::RegisterObjectKey("mesh", ReadMesh);
}

// Fills the list without clearing it first: drawables are appended, and with no enabled camera or
// settings the matching parts keep the values they came in with.
void CollectWorld(Engine& engine, draw::DrawList& list) {
    Camera* cam = Camera::main();
    if (cam) {
        list.camera.view = cam->worldToCameraMatrix();
        list.camera.projection = cam->projectionMatrix();
        list.camera.clearColour = cam->backgroundColor;
        list.camera.viewport = cam->viewportRect;
    }
    auto& reg = engine.Service<RendererRegistry>();
    // The list is in enabling order, so the back is the most recently enabled one.
    if (!reg.settings.items().empty()) {
        const RenderSettings* s = reg.settings.items().back();
        list.ambient = s->ambient;
        list.fog.enabled = s->fog;
        list.fog.colour = s->fogColour;
        list.fog.start = s->fogStart;
        list.fog.end = s->fogEnd;
        list.sun.shadowDistance = s->shadowDistance;
    }
    for (const Light* light : reg.lights.items()) {
        if (light->type == Light::Type::Directional) {
            // The flag doubles as the "already found" marker, so the list must arrive with its sun
            // off. Given directional A, point B and directional C, A becomes the sun, B goes to
            // the point lights and C is skipped.
            if (list.sun.enabled)
                continue; // one sun; the first enabled wins
            list.sun.enabled = true;
            list.sun.direction = light->transform()->forward();
            list.sun.colour = light->colour;
            list.sun.intensity = light->intensity;
            list.sun.shadows = light->shadows;
            list.sun.shadowStrength = light->shadowStrength;
        } else {
            list.pointLights.push_back(
                {light->transform()->position(), light->colour, light->range, light->intensity});
        }
    }
    for (const MeshRenderer* r : reg.meshes.items())
        if (r->mesh != kNoMesh)
            list.meshes.push_back({r->mesh, r->transform()->localToWorldMatrix(), r->material});
    for (const LineRenderer* line : reg.lines.items()) {
        // A fresh item each time round, since the previous one was moved into the list.
        draw::LineItem item;
        if (line->ToDrawItem(item))
            list.lines.push_back(std::move(item));
    }
    for (const SpriteRenderer* sprite : reg.sprites.items()) {
        draw::SpriteItem item;
        if (sprite->ToDrawItem(item))
            list.sprites.push_back(std::move(item));
    }
    for (const ParticleSystem* system : reg.particles.items()) {
        draw::ParticleItem item;
        if (system->ToDrawItem(item))
            list.particles.push_back(std::move(item));
    }
}

} // namespace engine

namespace engine {

void CollectOverlays(Engine& engine, draw::DrawList& list) {
    // Sorting works on a copy, which leaves the registry in enabling order.
    std::vector<const ScreenOverlay*> overlays(engine.Service<RendererRegistry>().overlays.items().begin(),
                                               engine.Service<RendererRegistry>().overlays.items().end());
    // Lower depth is in front, so it is drawn last.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const ScreenOverlay* a, const ScreenOverlay* b) { return a->depth > b->depth; });
    for (const ScreenOverlay* o : overlays)
        if (o->colour.w > 0) {
            if (o->texture.empty()) {
                list.ui.push_back(draw::ScreenTint{o->colour});
            } else {
                draw::UiImage image;
                image.texture = o->texture;
                image.colour = o->colour;
                // Covers the screen at its current size, read again on each call, so a resize
                // needs no update to the overlay.
                image.rect = {0, 0, static_cast<float>(Screen::width()),
                              static_cast<float>(Screen::height())};
                list.ui.push_back(image);
            }
        }
}

} // namespace engine
