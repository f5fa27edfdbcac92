#pragma once

#include "engine/mesh/MeshData.h"

#include <vector>

namespace engine {

// Procedural shapes, centred on the origin, round ones about the Y axis.  Sizes are full extents in
// metres; segment counts are clamped to the smallest count that still makes the shape.

MeshData MakeBox(const glm::vec3& size);
// Faces stay flat, edges and corners are quarter-rounds of the given radius (clamped to half the smallest
// side).
MeshData MakeRoundedBox(const glm::vec3& size, float radius, int cornerSegments = 3);
MeshData MakeSphere(float radius, int segments = 24, int rings = 12);
// height is the full height including both hemispheres (at least 2 * radius).
MeshData MakeCapsule(float radius, float height, int segments = 24, int ringsPerCap = 6);
MeshData MakeCylinder(float radius, float height, int segments = 24);
// Base at -height/2, apex at +height/2.
MeshData MakeCone(float radius, float height, int segments = 24);
// Lies in the XZ plane.
MeshData MakeTorus(float majorRadius, float minorRadius, int majorSegments = 32, int minorSegments = 12);
// Regular prisms with flat sides; radius reaches the corners.
MeshData MakeHexagonalPrism(float radius, float height);
MeshData MakeOctagonalPrism(float radius, float height);
// In the XZ plane facing +Y.  Light is worked out per vertex, so a floor under point lights wants
// cells of about half a metre.
MeshData MakePlane(float width, float depth, int subdivisions = 1);

struct ExtrusionOptions {
    float depth = 0.1f;
    float bevel = 0.0f; // chamfer width on both faces; keep it small compared to the outline's features
    float creaseAngleDegrees = 30.0f; // side corners that turn more than this stay sharp
};
// A simple polygon in the XY plane (either orientation) extruded along Z, centred on z = 0.
// Returns an empty mesh when the outline has fewer than three distinct points or no area.
MeshData MakeExtrudedOutline(const std::vector<glm::vec2>& outline, const ExtrusionOptions& options);

} // namespace engine
