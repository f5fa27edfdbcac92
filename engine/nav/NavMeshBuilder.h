#pragma once

#include "engine/nav/DetourHandles.h"
#include "engine/nav/NavBuildInput.h"

#include <vector>

namespace engine {

// Voxelises the sources and turns the walkable voxels into one Detour mesh, with the links
// attached.  Empty when the input is malformed or nothing in it is walkable.
DetourMeshPtr BuildDetourMesh(const std::vector<NavSourceMesh>& sources,
                              const std::vector<NavOffMeshLink>& links, const NavBuildSettings& settings);

} // namespace engine
