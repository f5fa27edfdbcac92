#pragma once

#include "engine/nav/NavMesh.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

// One walker on a NavMesh: it plans a corridor of polygons to its destination, follows the
// straight path through it with bounded acceleration, brakes so that it comes to rest at the
// stopping distance, and walks links in a straight line.  Stepping is deterministic: the same
// calls with the same time steps give the same positions.  The mesh must outlive the agent.
class NavAgent {
public:
    explicit NavAgent(const NavMesh* mesh = nullptr);

    void SetNavMesh(const NavMesh* mesh);
    const NavMesh* navMesh() const { return mesh_; }

    // Tuning, read at every step.
    float speed = 3.5f;          // metres per second, also along links
    float acceleration = 8.0f;   // metres per second squared, speeding up and braking
    float angularSpeed = 120.0f; // degrees per second
    float stoppingDistance = 0.0f;
    bool updateRotation = true; // turn the yaw towards the motion

    // A disabled agent does not move and forgets its path; enabling it places it on the mesh.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    glm::vec3 position() const { return position_; }
    // Moves the agent by hand: along the surface when the point is reachable that way, else
    // straight to the nearest mesh point.  The walk towards the destination goes on from there.
    // Points with a NaN or infinite coordinate are ignored here and refused by the calls below.
    void SetPosition(const glm::vec3& position);
    // Degrees about the up axis; 0 faces +Z, 90 faces +X.
    float yaw() const { return yaw_; }
    void SetYaw(float degrees);

    uint32_t areaMask() const { return areaMask_; }
    // A new mask re-plans the current walk on the next step.
    void SetAreaMask(uint32_t mask);

    // False when the agent is not on a mesh or nothing of the mesh is near the point.  The path
    // is computed on the next Step; until then pathPending() is true.
    bool SetDestination(const glm::vec3& point);
    // The mesh point the agent is heading for (the reachable end once the path is known).
    glm::vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    void ResetPath();

    void Stop();
    void Resume();
    bool isStopped() const { return stopped_; }

    // Jumps to the mesh point nearest to the given one and re-plans the current walk at once.
    bool Warp(const glm::vec3& point);

    bool pathPending() const { return pathPending_; }
    // Along the path, links included; 0 without a path.
    float remainingDistance() const { return remaining_; }
    glm::vec3 desiredVelocity() const { return desiredVelocity_; }
    glm::vec3 velocity() const { return velocity_; }
    bool isOnNavMesh() const;
    bool isOnOffMeshLink() const { return link_.active && isOnNavMesh(); }

    void Step(float dt);

private:
    struct LinkTraversal {
        bool active = false;
        glm::vec3 start{0.0f};
        glm::vec3 end{0.0f};
        float travelled = 0.0f;
        NavPolyRef landing = 0;
    };

    bool Attach();
    std::optional<NavMesh::Nearest> SnapDestination(const glm::vec3& point) const;
    void PlaceAt(const NavMesh::Nearest& nearest);
    void Plan();
    void Walk(float dt);
    void BeginLink(const NavMesh::Corner& corner);
    void TraverseLink(float dt);
    void MoveOnSurface(const glm::vec3& target);
    void MergeCorridorStart(const std::vector<NavPolyRef>& visited);
    void RefreshRemaining();
    void Turn(float dt);
    void Halt();

    const NavMesh* mesh_ = nullptr;
    uint64_t attachedGeneration_ = 0;
    NavPolyRef poly_ = 0;
    glm::vec3 position_{0.0f};
    float yaw_ = 0.0f;
    bool enabled_ = true;
    bool stopped_ = false;
    uint32_t areaMask_ = kNavAllAreas;

    bool hasDestination_ = false;
    bool pathPending_ = false;
    bool hasPath_ = false;
    glm::vec3 requested_{0.0f};
    glm::vec3 destination_{0.0f};
    std::vector<NavPolyRef> corridor_; // first entry holds the agent (after a link: its landing)
    glm::vec3 pathEnd_{0.0f};
    LinkTraversal link_;

    float remaining_ = 0.0f;
    float currentSpeed_ = 0.0f;
    glm::vec3 velocity_{0.0f};
    glm::vec3 desiredVelocity_{0.0f};
};

} // namespace engine
