#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <memory>

namespace engine {

// Owning handles for the Detour objects, which come from Detour's own allocator.
struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct DetourQueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};
using DetourMeshPtr = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;
using DetourQueryPtr = std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter>;

} // namespace engine
