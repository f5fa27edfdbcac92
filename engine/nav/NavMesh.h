#pragma once

#include "engine/nav/NavAreas.h"
#include "engine/nav/NavBuildInput.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

enum class NavPathStatus {
    Complete, // reaches the requested end
    Partial,  // ends at the reachable point closest to the requested end
    Invalid,  // start or end is not near the mesh
};

struct NavPath {
    std::vector<glm::vec3> corners; // start, turning points, end
    NavPathStatus status = NavPathStatus::Invalid;

    float Length() const;
};

// A polygon of the current mesh, as Detour numbers it.
using NavPolyRef = uint32_t;

// The walkable surface of a level: built from triangle soups and links, queried for nearest
// points and paths.  Each Build replaces the previous mesh; agents on it re-attach by themselves.
class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // False (and an empty mesh) when the input is malformed or holds nothing walkable.
    bool Build(const std::vector<NavSourceMesh>& sources, const std::vector<NavOffMeshLink>& links = {},
               const NavBuildSettings& settings = {});
    void Clear();
    bool empty() const { return mesh_ == nullptr; }
    // Changes with every Build and Clear, so holders of polygon references can tell they are stale.
    uint64_t generation() const { return generation_; }
    const NavBuildSettings& settings() const { return settings_; }

    // The nearest mesh point within maxDistance of point, on a polygon whose area is in areaMask.
    std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float maxDistance,
                                            uint32_t areaMask = kNavAllAreas) const;
    // The straight path between the mesh points nearest to from and to.
    NavPath FindPath(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask = kNavAllAreas) const;

    // How expensive a metre of an area is for path finding (1 by default).
    void SetAreaCost(int area, float cost);
    float areaCost(int area) const;

    // What the agent's corridor following works with.
    struct Nearest {
        NavPolyRef poly = 0;
        glm::vec3 point{0.0f};
    };
    struct Corridor {
        std::vector<NavPolyRef> polys;
        glm::vec3 end{0.0f};
        bool complete = false;
    };
    struct Corner {
        glm::vec3 point{0.0f};
        NavPolyRef poly = 0;
        bool linkStart = false; // an off-mesh link starts here
    };

private:
    friend class NavAgent;

    // Half extents of the box in which a point counts as near the mesh.
    glm::vec3 AttachExtents() const;
    std::optional<Nearest> FindNearest(const glm::vec3& point, const glm::vec3& halfExtents,
                                       uint32_t areaMask) const;
    std::optional<Corridor> PlanCorridor(const Nearest& start, const Nearest& goal, uint32_t areaMask) const;
    std::vector<Corner> StraightPath(const glm::vec3& from, const glm::vec3& to,
                                     const std::vector<NavPolyRef>& corridor) const;
    // Moves along the surface from (poly, from) towards to, sliding along walls; returns the polygons
    // crossed, the last one holding the result.
    std::vector<NavPolyRef> MoveAlongSurface(NavPolyRef poly, const glm::vec3& from, const glm::vec3& to,
                                             uint32_t areaMask, glm::vec3& result) const;
    bool LinkEnds(NavPolyRef previous, NavPolyRef link, glm::vec3& start, glm::vec3& end) const;
    dtQueryFilter MakeFilter(uint32_t areaMask) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    NavBuildSettings settings_;
    std::array<float, kNavAreaCount> areaCosts_;
    std::array<uint16_t, kNavAreaCount> areaFlags_{}; // the Detour flag bit of each area in this mesh
    uint64_t generation_ = 0;
};

} // namespace engine
