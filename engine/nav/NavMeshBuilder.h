#pragma once

#include "engine/nav/DetourHandles.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavBuildInput.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

// Detour filters polygons by 16 flag bits, fewer than there are areas.  Area a < 16 takes flag
// bit a; a higher area takes a bit that no area of the mesh uses, so any 16 areas fit.
using NavAreaFlags = std::array<uint16_t, kNavAreaCount>;

struct BuiltDetourMesh {
    DetourMeshPtr mesh;
    NavAreaFlags areaFlags{};
};

// Voxelises the sources and turns the walkable voxels into one Detour mesh, with the links
// attached.  No mesh when the input is malformed, uses more areas than a mesh can tell apart,
// or holds nothing walkable.
BuiltDetourMesh BuildDetourMesh(const std::vector<NavSourceMesh>& sources,
                                const std::vector<NavOffMeshLink>& links, const NavBuildSettings& settings);

} // namespace engine
