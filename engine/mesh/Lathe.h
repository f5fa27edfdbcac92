#pragma once

#include "engine/mesh/MeshBuilder.h"

#include <vector>

namespace engine {

// One point of a profile revolved about the Y axis: distance from the axis, height, and the normal in
// the (radial, up) plane.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
};

// Revolves each strip separately so that strips meeting at a hard edge keep their own normals.
void AddLathe(MeshBuilder& builder, const std::vector<ProfilePoint>& strip, int segments);

} // namespace engine
