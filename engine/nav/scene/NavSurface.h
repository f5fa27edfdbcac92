#pragma once

#include "engine/core/Behaviour.h"
#include "engine/nav/NavBuildInput.h"
#include "engine/nav/scene/NavWorld.h"

#include <memory>
#include <vector>

namespace engine {

// The walkable floor under an object: the meshes of the active NavArea objects below it (whether
// their renderers draw or not, so invisible floors work) and its NavLinks.  Its data joins the
// engine's navigation mesh while the surface is enabled.
class NavSurface : public Behaviour {
public:
    NavBuildSettings settings;
    // Path cost per metre of each area, by area index, applied to the whole mesh when this surface
    // builds; missing or non-positive entries leave an area's cost as it is.
    std::vector<float> areaCosts;

    // Collects the floor as it stands now and rebuilds the mesh with it.  False when the mesh
    // came out empty (nothing walkable) or the geometry was unusable.
    bool BuildNavMesh();
    // Takes this surface's data out of the mesh.
    void RemoveData();
    bool hasData() const { return data_ != nullptr; }
    // Takes every surface's data out of the mesh; a surface enabled later brings its data back.
    static void RemoveAllNavMeshData();

    // A surface never built collects its floor when it first starts, as a mesh baked with its
    // scene would be there from the start; the mesh itself is rebuilt when next asked for.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "NavSurface"; }

private:
    std::shared_ptr<const NavWorld::Contribution> Collect() const;
    // Collects the floor and hands it to the world, which rebuilds when next asked.
    void Contribute();

    std::shared_ptr<const NavWorld::Contribution> data_;
};

} // namespace engine
