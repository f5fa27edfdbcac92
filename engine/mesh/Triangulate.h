#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// Twice the signed area; positive for anticlockwise outlines (x right, y up).
float SignedArea2(const std::vector<glm::vec2>& polygon);

// Ear clipping of a simple anticlockwise polygon; triangles come out anticlockwise.
std::vector<std::array<int, 3>> TriangulatePolygon(const std::vector<glm::vec2>& polygon);

} // namespace engine
