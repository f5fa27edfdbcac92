/*
 * Gathers the geometry and links below an object into one read-only snapshot, data_, and lends it
 * to NavWorld under the surface's instance id. Contribute takes a new snapshot, while enabling and
 * disabling only add or withdraw the existing one. A surface switched off and on therefore returns
 * with the floor as it was last collected.
 */
#include "engine/nav/scene/NavSurface.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/mesh/MeshRegistry.h"
#include "engine/nav/NavShapes.h"
#include "engine/nav/scene/NavArea.h"
#include "engine/nav/scene/NavLink.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

std::shared_ptr<const NavWorld::Contribution> NavSurface::Collect() const {
    auto data = std::make_shared<NavWorld::Contribution>();
    data->settings = settings;
    const MeshRegistry& meshes = Engine::current().Service<MeshRegistry>();
    for (const NavArea* area : gameObject()->GetComponentsInChildren<NavArea>()) {
        if (!area->enabled())
            continue;
        const MeshRenderer* renderer = area->gameObject()->GetComponent<MeshRenderer>();
        const MeshData* mesh = renderer ? meshes.Find(renderer->mesh) : nullptr;
        // A missing renderer and a mesh the registry does not find both end here; the other areas
        // are still collected.
        if (!mesh) {
            Log::Warning("navigation area \"" + area->name() + "\" has no mesh to build from");
            continue;
        }
        NavSourceMesh source{mesh->positions, mesh->indices, area->area};
        data->sources.push_back(
            TransformNavSource(std::move(source), area->transform()->localToWorldMatrix()));
    }
    for (const NavLink* link : gameObject()->GetComponentsInChildren<NavLink>())
        if (link->enabled())
            data->links.push_back(link->InWorld());
    return data;
}

void NavSurface::Contribute() {
    NavWorld& world = NavWorld::current();
    data_ = Collect();
    // The index is the area: {1, 3} gives area 0 the cost 1 and area 1 the cost 3. This happens
    // even when the surface is disabled.
    for (size_t area = 0; area < areaCosts.size(); ++area)
        world.SetAreaCost(static_cast<int>(area), areaCosts[area]);
    // A disabled surface keeps its snapshot in data_ for OnEnable to hand over later.
    if (isActiveAndEnabled())
        world.SetContribution(instanceId(), data_);
}

bool NavSurface::BuildNavMesh() {
    Contribute();
    // The result speaks for the whole mesh, so other surfaces can make it true even if this one is
    // disabled.
    return NavWorld::current().Refresh();
}

void NavSurface::Start() {
    // Data already there means BuildNavMesh ran before the first start, so the floor is not
    // collected twice.
    if (!data_)
        Contribute();
}

void NavSurface::RemoveData() {
    // Without its snapshot the surface has nothing for OnEnable to bring back, unlike after
    // RemoveAllNavMeshData.
    data_.reset();
    NavWorld::current().RemoveContribution(instanceId());
}

void NavSurface::RemoveAllNavMeshData() {
    NavWorld::current().RemoveAll();
}

void NavSurface::OnEnable() {
    NavWorld& world = NavWorld::current();
    // Setting the same data again would force a rebuild and move this surface to the end of the
    // list, where its settings would take over the whole mesh.
    if (data_ && !world.HasContribution(instanceId()))
        world.SetContribution(instanceId(), data_);
}

void NavSurface::OnDisable() {
    NavWorld::current().RemoveContribution(instanceId());
}

void NavSurface::Reflect(FieldVisitor& v) {
    v.Field("agentRadius", settings.agentRadius);
    v.Field("agentHeight", settings.agentHeight);
    v.Field("agentMaxClimb", settings.agentMaxClimb);
    v.Field("agentMaxSlope", settings.agentMaxSlope);
    v.Field("cellSize", settings.cellSize);
    v.Field("cellHeight", settings.cellHeight);
    v.Field("minRegionSize", settings.minRegionSize);
    v.Field("areaCosts", areaCosts);
}

} // namespace engine
