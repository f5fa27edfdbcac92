#pragma once

#include "engine/nav/NavMesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The one navigation mesh of a running engine, made from what every built surface and every
// active obstacle contributes.  Changes are gathered and the mesh is rebuilt once, the next
// time it is asked for.
class NavWorld {
public:
    struct Contribution {
        std::vector<NavSourceMesh> sources;
        std::vector<NavOffMeshLink> links;
        NavBuildSettings settings;
    };

    // The current engine's world.
    static NavWorld& current();

    // Brought up to date first.
    const NavMesh& mesh();
    // Path costs hold across rebuilds.
    void SetAreaCost(int area, float cost) { mesh_.SetAreaCost(area, cost); }
    // Rebuilds now if anything changed; false when the mesh is empty or the last build failed.
    bool Refresh();

    // Contributions are keyed by their owner's instance id and kept in the order they arrived.
    // The settings of the latest one apply to the whole mesh.
    void SetContribution(uint64_t owner, std::shared_ptr<const Contribution> contribution);
    void RemoveContribution(uint64_t owner);
    bool HasContribution(uint64_t owner) const;
    void RemoveAll();

    // Obstacles block wherever a surface is built; they do not make a mesh on their own.
    void SetObstacle(uint64_t owner, NavSourceMesh blocker);
    void RemoveObstacle(uint64_t owner);

private:
    bool Rebuild();

    NavMesh mesh_;
    std::vector<std::pair<uint64_t, std::shared_ptr<const Contribution>>> contributions_;
    std::vector<std::pair<uint64_t, NavSourceMesh>> obstacles_;
    bool dirty_ = false;
    bool built_ = false;
};

} // namespace engine
