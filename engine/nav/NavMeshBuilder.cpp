/*
 * Turns triangles and links into a single-tile Detour mesh through BuildDetourMesh. The input is
 * validated first, since the later helpers index arrays and divide by settings without checking.
 * Then flag bits are assigned, bounds and grid size are computed, the triangles are voxelised, and
 * Recast reduces the voxels to regions, contours and polygons, which CreateDetourMesh packs
 * together with the links. The Recast stages read what earlier ones produced, so their order
 * matters. A failed step gives a result without a mesh, and nothing is kept between calls.
 */
#include "engine/nav/NavMeshBuilder.h"

#include "engine/nav/NavAreas.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

// A stray vertex far from the level would otherwise ask for a heightfield of many gigabytes.
constexpr long long kMaxGridCells = 2048LL * 2048LL;

// Recast reserves area 0 for "not walkable", so our areas travel through it shifted by one.
constexpr unsigned char ToRecastArea(int area) {
    return static_cast<unsigned char>(area + 1);
}
constexpr int FromRecastArea(unsigned char area) {
    return static_cast<int>(area) - 1;
}

// Recast objects must go back through their matching free function; with these deleters an early
// return in BuildDetourMesh releases whatever was allocated so far.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Guards the unchecked indexing in TriangleAreas and ComputeBounds, and the cast of the vertex
// count to Recast's int. A source without indices passes and is skipped in Rasterize.
bool IsValidSource(const NavSourceMesh& source) {
    if (source.area != kNavNotWalkable && !IsValidNavArea(source.area))
        return false;
    if (source.indices.size() % 3 != 0 ||
        source.vertices.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return false;
    if (!std::all_of(source.vertices.begin(), source.vertices.end(), IsFinite))
        return false;
    return std::all_of(source.indices.begin(), source.indices.end(),
                       [&](uint32_t i) { return i < source.vertices.size(); });
}

// Unlike a source, a link may not be kNavNotWalkable, because its area is used directly as an
// array index when flags are assigned and copied.
bool IsValidLink(const NavOffMeshLink& link) {
    return IsValidNavArea(link.area) && IsFinite(link.start) && IsFinite(link.end) &&
           std::isfinite(link.radius) && link.radius > 0.0f;
}

bool IsValidSettings(const NavBuildSettings& s) {
    const float values[] = {s.agentRadius,  s.agentHeight,          s.agentMaxClimb,       s.cellSize,
                            s.cellHeight,   s.minRegionSize,        s.mergeRegionSize,     s.maxEdgeLength,
                            s.maxEdgeError, s.detailSampleDistance, s.detailSampleMaxError};
    if (!std::all_of(std::begin(values), std::end(values),
                     [](float v) { return std::isfinite(v) && v >= 0.0f; }))
        return false;
    // Both cell sizes are divisors in MakeConfig. agentMaxSlope is absent from the list above
    // because this range already rejects NaN and infinity; staying below 90 keeps the limit cosine
    // above zero, so vertical faces block.
    return s.cellSize > 0.0f && s.cellHeight > 0.0f && s.agentHeight > 0.0f && s.agentMaxSlope > 0.0f &&
           s.agentMaxSlope < 90.0f;
}

// Walkability by the upward-facing normal, so that either winding of a floor counts.
std::vector<unsigned char> TriangleAreas(const NavSourceMesh& source, float maxSlopeDegrees) {
    // The vertical part of the unit normal is the cosine of the slope. At 45 degrees the limit is
    // about 0.707: a 30 degree ramp gives 0.866 and is walkable, a 60 degree one gives 0.5 and
    // only blocks.
    const float minUp = std::cos(glm::radians(maxSlopeDegrees));
    std::vector<unsigned char> areas(source.indices.size() / 3, RC_NULL_AREA);
    if (source.area == kNavNotWalkable)
        return areas;
    for (size_t t = 0; t < areas.size(); ++t) {
        const glm::vec3& a = source.vertices[source.indices[t * 3]];
        const glm::vec3& b = source.vertices[source.indices[t * 3 + 1]];
        const glm::vec3& c = source.vertices[source.indices[t * 3 + 2]];
        const glm::vec3 n = glm::cross(b - a, c - a);
        const float length = glm::length(n);
        // The length test keeps degenerate triangles blocking and avoids dividing by zero.
        if (length > 0.0f && std::abs(n.y) / length >= minUp)
            areas[t] = ToRecastArea(source.area);
    }
    return areas;
}

void ComputeBounds(const std::vector<NavSourceMesh>& sources, const std::vector<NavOffMeshLink>& links,
                   float* bmin, float* bmax) {
    // Inverted extremes let the first point set both bounds. Only vertices named by an index
    // count, so an unused stray vertex does not enlarge the grid.
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    for (const NavSourceMesh& source : sources)
        for (uint32_t i : source.indices) {
            lo = glm::min(lo, source.vertices[i]);
            hi = glm::max(hi, source.vertices[i]);
        }
    // Link ends outside the tile bounds would be dropped by Detour as belonging to another tile.
    for (const NavOffMeshLink& link : links)
        for (const glm::vec3& p : {link.start, link.end}) {
            lo = glm::min(lo, p - glm::vec3(link.radius));
            hi = glm::max(hi, p + glm::vec3(link.radius));
        }
    for (int k = 0; k < 3; ++k) {
        bmin[k] = lo[k];
        bmax[k] = hi[k];
    }
}

// Flag bits for the areas the input uses; nullopt when more than a mesh can tell apart.
std::optional<NavAreaFlags> AssignAreaFlags(const std::vector<NavSourceMesh>& sources,
                                            const std::vector<NavOffMeshLink>& links) {
    std::array<bool, kNavAreaCount> used{};
    for (const NavSourceMesh& source : sources)
        if (IsValidNavArea(source.area))
            used[static_cast<size_t>(source.area)] = true;
    for (const NavOffMeshLink& link : links)
        used[static_cast<size_t>(link.area)] = true;

    // Low areas claim their own bits first, so high areas can only take what is left. With areas
    // 0, 3, 17 and 20 in use, 0 and 3 get flags 1 and 8, then 17 takes bit 1 (flag 2) and 20 takes
    // bit 2 (flag 4). Areas not in use keep flag 0.
    NavAreaFlags flags{};
    uint32_t taken = 0;
    for (int area = 0; area < kNavAreasPerMesh; ++area)
        if (used[static_cast<size_t>(area)]) {
            flags[static_cast<size_t>(area)] = static_cast<uint16_t>(1u << area);
            taken |= 1u << area;
        }
    for (int area = kNavAreasPerMesh; area < kNavAreaCount; ++area) {
        if (!used[static_cast<size_t>(area)])
            continue;
        int bit = 0;
        while (bit < kNavAreasPerMesh && (taken & (1u << bit)))
            ++bit;
        if (bit == kNavAreasPerMesh)
            return std::nullopt;
        flags[static_cast<size_t>(area)] = static_cast<uint16_t>(1u << bit);
        taken |= 1u << bit;
    }
    return flags;
}

rcConfig MakeConfig(const NavBuildSettings& s, const float* bmin, const float* bmax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the voxel agent is not smaller or more
    // able than the real one: a radius of 0.25 with 0.1 cells becomes 3 cells, a climb of 0.05
    // with cell height 0.02 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = s.maxEdgeError;
    cfg.minRegionArea = static_cast<int>(s.minRegionSize / (s.cellSize * s.cellSize));
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionSize / (s.cellSize * s.cellSize));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
    cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    // A one-cell margin keeps geometry that ends exactly on the bounds inside the grid.
    for (int k : {0, 2}) {
        cfg.bmin[k] -= s.cellSize;
        cfg.bmax[k] += s.cellSize;
    }
    // Must follow the margin: a 10 m span with 0.5 m cells has grown to 11 m and gives 22 cells.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

bool Rasterize(rcContext& ctx, const std::vector<NavSourceMesh>& sources, const NavBuildSettings& settings,
               const rcConfig& cfg, rcHeightfield& solid) {
    std::vector<int> triangles;
    for (const NavSourceMesh& source : sources) {
        if (source.indices.empty())
            continue;
        const std::vector<unsigned char> areas = TriangleAreas(source, settings.agentMaxSlope);
        triangles.assign(source.indices.begin(), source.indices.end());
        // Blocking triangles are rasterised too, with area 0, so they fill voxels as obstacles.
        // The climb is the merge limit: where merged surfaces of a column lie within it, the
        // higher area number wins, so walkable beats blocking.
        if (!rcRasterizeTriangles(&ctx, &source.vertices[0].x, static_cast<int>(source.vertices.size()),
                                  triangles.data(), areas.data(), static_cast<int>(areas.size()), solid,
                                  cfg.walkableClimb))
            return false;
    }
    return true;
}

DetourMeshPtr CreateDetourMesh(rcPolyMesh& pmesh, const rcPolyMeshDetail& dmesh,
                               const std::vector<NavOffMeshLink>& links, const NavAreaFlags& areaFlags,
                               const rcConfig& cfg, const NavBuildSettings& settings) {
    // Undoes the shift by one, as queries use the engine's numbers. Polygons grow only from
    // walkable cells, so the area is at least 0 and can index the flags. Recast leaves the flags
    // for the caller to fill; a polygon with flag 0 would match no query filter.
    for (int i = 0; i < pmesh.npolys; ++i) {
        const int area = FromRecastArea(pmesh.areas[i]);
        pmesh.areas[i] = static_cast<unsigned char>(area);
        pmesh.flags[i] = areaFlags[static_cast<size_t>(area)];
    }

    // params holds raw pointers into these vectors, so they must stay alive and unchanged until
    // dtCreateNavMeshData returns.
    std::vector<float> linkVerts, linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas, linkDirs;
    std::vector<unsigned int> linkIds;
    for (size_t i = 0; i < links.size(); ++i) {
        const NavOffMeshLink& link = links[i];
        linkVerts.insert(linkVerts.end(),
                         {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
        linkRadii.push_back(link.radius);
        linkFlags.push_back(areaFlags[static_cast<size_t>(link.area)]);
        linkAreas.push_back(static_cast<unsigned char>(link.area));
        linkDirs.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkIds.push_back(static_cast<unsigned int>(i));
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh.verts;
    params.vertCount = pmesh.nverts;
    params.polys = pmesh.polys;
    params.polyAreas = pmesh.areas;
    params.polyFlags = pmesh.flags;
    params.polyCount = pmesh.npolys;
    params.nvp = pmesh.nvp;
    params.detailMeshes = dmesh.meshes;
    params.detailVerts = dmesh.verts;
    params.detailVertsCount = dmesh.nverts;
    params.detailTris = dmesh.tris;
    params.detailTriCount = dmesh.ntris;
    params.offMeshConVerts = linkVerts.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkDirs.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = static_cast<int>(links.size());
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, pmesh.bmin);
    rcVcopy(params.bmax, pmesh.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return nullptr;
    DetourMeshPtr mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the buffer only once init succeeds; until then it must
    // be freed here, also when the mesh could not be allocated.
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return mesh;
}

} // namespace

BuiltDetourMesh BuildDetourMesh(const std::vector<NavSourceMesh>& sources,
                                const std::vector<NavOffMeshLink>& links, const NavBuildSettings& settings) {
    if (!IsValidSettings(settings) || !std::all_of(sources.begin(), sources.end(), IsValidSource) ||
        !std::all_of(links.begin(), links.end(), IsValidLink))
        return {};
    // Links alone give nothing to walk on; this also ensures that ComputeBounds sees at least one
    // vertex.
    if (std::none_of(sources.begin(), sources.end(),
                     [](const NavSourceMesh& s) { return !s.indices.empty(); }))
        return {};
    const std::optional<NavAreaFlags> areaFlags = AssignAreaFlags(sources, links);
    if (!areaFlags)
        return {};

    float bmin[3], bmax[3];
    ComputeBounds(sources, links, bmin, bmax);
    rcConfig cfg = MakeConfig(settings, bmin, bmax);
    // Widened before multiplying, since the product can exceed an int. The limit of 4194304 cells
    // is a square of about 204.8 m at the default cell size.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxGridCells)
        return {};

    rcContext ctx(false);
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {};
    if (!Rasterize(ctx, sources, settings, cfg, *solid))
        return {};
    // Order matters: the first filter makes low obstacles such as kerbs walkable, and could undo
    // the ledge filter if it ran after it.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return {};
    // The compact field holds its own copy of the open spans, so the voxel grid can be freed
    // early; chf must stay until the detail mesh has read heights from it.
    solid.reset();
    // Eroding by the agent radius keeps the mesh border that far from walls, so paths can treat
    // the agent as a point. Regions are grown from the distance field, so it comes before them.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return {};

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return {};
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh) || pmesh->npolys == 0)
        return {};
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return {};

    // The mesh may be null here while the flags are still filled in, so callers must test the
    // mesh.
    return {CreateDetourMesh(*pmesh, *dmesh, links, *areaFlags, cfg, settings), *areaFlags};
}

} // namespace engine
