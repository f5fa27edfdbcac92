#pragma once

#include "engine/nav/NavBuildInput.h"

#include <glm/glm.hpp>

namespace engine {

// A box of the given size centred on the local origin, placed in the world by toWorld.  Its top
// face is walkable (when area allows), its sides block.
NavSourceMesh MakeNavBox(const glm::vec3& size, const glm::mat4& toWorld, int area);

// Applies a transform to every vertex of a source.
NavSourceMesh TransformNavSource(NavSourceMesh source, const glm::mat4& toWorld);

} // namespace engine
