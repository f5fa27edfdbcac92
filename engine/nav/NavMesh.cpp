/*
 * Owns one Detour mesh with its query object and answers nearest-point, path and surface-movement
 * questions on it. Build fills both from the mesh builder; Clear drops them and advances the
 * generation count. FindPath works in three steps: both ends snap to polygons, a corridor of
 * polygons is searched between them, and the corridor is pulled into straight corners. Searches
 * write into the node pool of the shared query object, even through const methods, so two calls on
 * one NavMesh must not overlap.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <algorithm>
#include <cmath>
#include <type_traits>

namespace engine {
namespace {

static_assert(std::is_same_v<dtPolyRef, NavPolyRef>, "Detour must use 32-bit polygon references");
static_assert(sizeof(glm::vec3) == 3 * sizeof(float), "vertices are handed to Recast as float triples");

constexpr int kQueryNodes = 4096;
constexpr int kMaxCorridorPolys = 2048;
constexpr int kMaxCorners = 256;
constexpr int kMaxVisited = 16;

void FreeMesh(dtNavMesh* mesh) {
    dtFreeNavMesh(mesh);
}
void FreeQuery(dtNavMeshQuery* query) {
    dtFreeNavMeshQuery(query);
}

} // namespace

float NavPath::Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

NavMesh::NavMesh() : mesh_(nullptr, FreeMesh), query_(nullptr, FreeQuery) {
    // The class gives areaCosts_ no initial values. Clear leaves the costs alone, so they survive
    // a rebuild.
    areaCosts_.fill(1.0f);
}

NavMesh::~NavMesh() = default;

bool NavMesh::Build(const std::vector<NavSourceMesh>& sources, const std::vector<NavOffMeshLink>& links,
                    const NavBuildSettings& settings) {
    // Clearing first means that a failure below leaves an empty mesh, and that the generation
    // changes even when the build fails.
    Clear();
    BuiltDetourMesh built = BuildDetourMesh(sources, links, settings);
    if (!built.mesh)
        return false;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(), FreeQuery);
    if (!query || dtStatusFailed(query->init(built.mesh.get(), kQueryNodes)))
        return false;
    // The query was initialised with this raw pointer, which stays the same when ownership moves.
    // Nothing is stored before the query is ready, so mesh_ and query_ are either both set or both
    // null.
    mesh_.reset(built.mesh.release());
    areaFlags_ = built.areaFlags;
    query_ = std::move(query);
    settings_ = settings;
    return true;
}

void NavMesh::Clear() {
    // The query points into the mesh, so it goes first; the member order in the class gives the
    // same order on destruction.
    query_.reset();
    mesh_.reset();
    ++generation_;
}

void NavMesh::SetAreaCost(int area, float cost) {
    if (IsValidNavArea(area) && std::isfinite(cost) && cost > 0.0f)
        areaCosts_[static_cast<size_t>(area)] = cost;
}

float NavMesh::areaCost(int area) const {
    return IsValidNavArea(area) ? areaCosts_[static_cast<size_t>(area)] : 0.0f;
}

// Translates area numbers into the flag bits of the current mesh. An area the mesh was not built
// with has flag 0 and adds nothing, so a mask naming only such areas accepts no polygon.
dtQueryFilter NavMesh::MakeFilter(uint32_t areaMask) const {
    dtQueryFilter filter;
    unsigned short include = 0;
    for (int area = 0; area < kNavAreaCount; ++area)
        if (areaMask & NavAreaBit(area))
            include |= areaFlags_[static_cast<size_t>(area)];
    filter.setIncludeFlags(include);
    filter.setExcludeFlags(0);
    for (int area = 0; area < kNavAreaCount; ++area)
        filter.setAreaCost(area, areaCosts_[static_cast<size_t>(area)]);
    return filter;
}

glm::vec3 NavMesh::AttachExtents() const {
    // The default radius 0.5 and height 2.0 give half extents of 1, 2 and 1; the minimum of 1 lets
    // small agents attach as well.
    const float horizontal = std::max(1.0f, 2.0f * settings_.agentRadius);
    return {horizontal, std::max(1.0f, settings_.agentHeight), horizontal};
}

std::optional<NavMesh::Nearest> NavMesh::FindNearest(const glm::vec3& point, const glm::vec3& halfExtents,
                                                     uint32_t areaMask) const {
    if (empty())
        return std::nullopt;
    const dtQueryFilter filter = MakeFilter(areaMask);
    Nearest nearest;
    // Detour reports success with polygon 0 when the box holds no matching polygon, so both must
    // be checked.
    if (dtStatusFailed(
            query_->findNearestPoly(&point.x, &halfExtents.x, &filter, &nearest.poly, &nearest.point.x)) ||
        nearest.poly == 0)
        return std::nullopt;
    return nearest;
}

std::optional<glm::vec3> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance,
                                                 uint32_t areaMask) const {
    if (!(maxDistance >= 0.0f) || !std::isfinite(point.x + point.y + point.z))
        return std::nullopt;
    const auto nearest = FindNearest(point, glm::vec3(maxDistance), areaMask);
    // The search covers a box whose corners lie beyond maxDistance: with 1.0, an offset of (0.9,
    // 0, 0.9) is inside the box but about 1.27 away, and is refused here.
    if (!nearest || glm::distance(nearest->point, point) > maxDistance)
        return std::nullopt;
    return nearest->point;
}

std::optional<NavMesh::Corridor> NavMesh::PlanCorridor(const Nearest& start, const Nearest& goal,
                                                       uint32_t areaMask) const {
    const dtQueryFilter filter = MakeFilter(areaMask);
    std::vector<dtPolyRef> polys(kMaxCorridorPolys);
    int count = 0;
    const dtStatus status = query_->findPath(start.poly, goal.poly, &start.point.x, &goal.point.x, &filter,
                                             polys.data(), &count, kMaxCorridorPolys);
    if (dtStatusFailed(status) || count == 0)
        return std::nullopt;
    polys.resize(static_cast<size_t>(count));
    Corridor corridor;
    // A search that cannot reach the goal still succeeds, with a corridor towards the closest
    // polygon it found. The end then moves onto that last polygon, so that the straight path stays
    // inside the corridor.
    corridor.complete = polys.back() == goal.poly && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    corridor.end = goal.point;
    if (!corridor.complete)
        query_->closestPointOnPoly(polys.back(), &goal.point.x, &corridor.end.x, nullptr);
    corridor.polys = std::move(polys);
    return corridor;
}

std::vector<NavMesh::Corner> NavMesh::StraightPath(const glm::vec3& from, const glm::vec3& to,
                                                   const std::vector<NavPolyRef>& corridor) const {
    if (empty() || corridor.empty())
        return {};
    float points[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int count = 0;
    if (dtStatusFailed(query_->findStraightPath(&from.x, &to.x, corridor.data(),
                                                static_cast<int>(corridor.size()), points, flags, refs,
                                                &count, kMaxCorners)))
        return {};
    std::vector<Corner> corners(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Corner& c = corners[static_cast<size_t>(i)];
        c.point = {points[i * 3], points[i * 3 + 1], points[i * 3 + 2]};
        // This is the polygon entered at the corner, so at a link start it is the link itself.
        c.poly = refs[i];
        c.linkStart = (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0;
    }
    return corners;
}

std::vector<NavPolyRef> NavMesh::MoveAlongSurface(NavPolyRef poly, const glm::vec3& from, const glm::vec3& to,
                                                  uint32_t areaMask, glm::vec3& result) const {
    const dtQueryFilter filter = MakeFilter(areaMask);
    dtPolyRef visited[kMaxVisited];
    int count = 0;
    result = from;
    if (dtStatusFailed(query_->moveAlongSurface(poly, &from.x, &to.x, &filter, &result.x, visited, &count,
                                                kMaxVisited)) ||
        count == 0)
        return {};
    // moveAlongSurface does not follow the surface height, so y is read from the last polygon
    // visited; if that fails, the unprojected height stays.
    float height = result.y;
    if (dtStatusSucceed(query_->getPolyHeight(visited[count - 1], &result.x, &height)))
        result.y = height;
    return {visited, visited + count};
}

// Detour uses previous, the polygon the link is entered from, to order the ends, so start is the
// near end even when a two-way link is walked backwards.
bool NavMesh::LinkEnds(NavPolyRef previous, NavPolyRef link, glm::vec3& start, glm::vec3& end) const {
    return !empty() &&
           dtStatusSucceed(mesh_->getOffMeshConnectionPolyEndPoints(previous, link, &start.x, &end.x));
}

NavPath NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask) const {
    NavPath path;
    // Both ends attach with every area allowed, so an agent standing outside areaMask still finds
    // its polygon; the mask applies only to the corridor search. An early return leaves the status
    // Invalid.
    const auto start = FindNearest(from, AttachExtents(), kNavAllAreas);
    if (!start)
        return path;
    const auto goal = FindNearest(to, AttachExtents(), kNavAllAreas);
    if (!goal)
        return path;
    const auto corridor = PlanCorridor(*start, *goal, areaMask);
    if (!corridor)
        return path;
    for (const Corner& corner : StraightPath(start->point, corridor->end, corridor->polys))
        path.corners.push_back(corner.point);
    if (!path.corners.empty())
        path.status = corridor->complete ? NavPathStatus::Complete : NavPathStatus::Partial;
    return path;
}

} // namespace engine
