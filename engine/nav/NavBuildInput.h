#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// Triangles in world space that the mesh is built from.  Walkable surfaces (faces whose normal,
// taken upwards whichever way the triangle is wound, is within the slope limit) get `area`;
// everything else only blocks.  Areas run from 0 to kNavAreaCount - 1; a source with area
// kNavNotWalkable only blocks.
struct NavSourceMesh {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
    int area = 0;
};

inline constexpr int kNavNotWalkable = -1;

// A hand-placed connection between two points of the mesh (stairs, ladders) that agents walk
// along in a straight line.  Each end attaches to the mesh within `radius`.
struct NavOffMeshLink {
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    float radius = 0.5f;
    bool bidirectional = true;
    int area = 0;
};

struct NavBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.1f;        // horizontal voxel size
    float cellHeight = 0.02f;     // vertical voxel size: surfaces read up to this much high
    float minRegionSize = 1.0f;   // islands smaller than this many square metres are dropped
    float mergeRegionSize = 4.0f; // regions below this many square metres merge with neighbours
    float maxEdgeLength = 12.0f;
    float maxEdgeError = 1.3f;         // how far a simplified edge may stray from the voxel border, in cells
    float detailSampleDistance = 6.0f; // in cells
    float detailSampleMaxError = 1.0f; // in cell heights
};

} // namespace engine
