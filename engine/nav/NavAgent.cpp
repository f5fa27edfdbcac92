/*
 * Moves one agent over a NavMesh. Step first makes sure the agent holds a valid polygon, then
 * either carries it along an active link or plans if needed and walks, and last updates the
 * remaining distance and the yaw. poly_ and position_ must change together, and corridor_ is
 * trimmed to match as the agent moves. A new destination or area mask only sets pathPending_ for a
 * later Step, while Warp and jumps in SetPosition plan at once.
 */
#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Distances this close to the stopping point (or to the end) read as exactly there, so that a
// braked agent does not hover a rounding error short of it.
constexpr float kArrivalTolerance = 1e-4f;
// A hand move that ends farther than this from the requested point was blocked on the surface.
constexpr float kHandMoveTolerance = 0.01f;
constexpr float kMinTurnSpeed = 1e-3f;

float PathLength(const glm::vec3& from, const std::vector<NavMesh::Corner>& corners) {
    float length = 0.0f;
    glm::vec3 previous = from;
    for (const NavMesh::Corner& corner : corners) {
        length += glm::distance(previous, corner.point);
        previous = corner.point;
    }
    return length;
}

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

float WrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// From 350 to 10 gives 20, from 10 to 350 gives -20; exactly half a turn stays +180.
float ShortestTurn(float from, float to) {
    float delta = WrapDegrees(to - from);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float Approach(float value, float target, float maxDelta) {
    if (value < target)
        return std::min(value + maxDelta, target);
    return std::max(value - maxDelta, target);
}

} // namespace

NavAgent::NavAgent(const NavMesh* mesh) : mesh_(mesh) {}

// Keeps position and destination. With poly_ at 0 the next Attach searches the new mesh and marks
// the walk for planning.
void NavAgent::SetNavMesh(const NavMesh* mesh) {
    mesh_ = mesh;
    poly_ = 0;
    link_ = {};
    corridor_.clear();
    hasPath_ = false;
    Halt();
}

// Polygon references hold for one generation of the mesh, so a rebuild takes the agent off it
// until Attach runs again.
bool NavAgent::isOnNavMesh() const {
    return enabled_ && mesh_ && !mesh_->empty() && poly_ != 0 && attachedGeneration_ == mesh_->generation();
}

bool NavAgent::Attach() {
    if (!enabled_ || !mesh_ || mesh_->empty()) {
        poly_ = 0;
        return false;
    }
    if (isOnNavMesh())
        return true;
    // First use, or the mesh was rebuilt under the agent: polygon references are stale.
    const auto nearest = mesh_->FindNearest(position_, mesh_->AttachExtents(), kNavAllAreas);
    if (!nearest) {
        poly_ = 0;
        return false;
    }
    PlaceAt(*nearest);
    if (hasDestination_)
        pathPending_ = true;
    return true;
}

// Drops the path but leaves pathPending_ alone: a caller with a destination must then plan or set
// the flag itself.
void NavAgent::PlaceAt(const NavMesh::Nearest& nearest) {
    attachedGeneration_ = mesh_->generation();
    poly_ = nearest.poly;
    position_ = nearest.point;
    link_ = {};
    corridor_.clear();
    hasPath_ = false;
}

std::optional<NavMesh::Nearest> NavAgent::SnapDestination(const glm::vec3& point) const {
    // Prefer a spot the agent may walk on; else aim for the point itself and take the closest
    // reachable end of the path.
    if (auto allowed = mesh_->FindNearest(point, mesh_->AttachExtents(), areaMask_))
        return allowed;
    return mesh_->FindNearest(point, mesh_->AttachExtents(), kNavAllAreas);
}

void NavAgent::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled_) {
        ResetPath();
        link_ = {};
        poly_ = 0;
        Halt();
        return;
    }
    Attach();
}

void NavAgent::SetYaw(float degrees) {
    yaw_ = WrapDegrees(degrees);
}

void NavAgent::SetAreaMask(uint32_t mask) {
    if (mask == areaMask_)
        return;
    areaMask_ = mask;
    if (hasDestination_)
        pathPending_ = true;
}

bool NavAgent::SetDestination(const glm::vec3& point) {
    if (!IsFinite(point) || !Attach())
        return false;
    const auto goal = SnapDestination(point);
    if (!goal)
        return false;
    // The raw point is kept because Plan snaps it again, by then perhaps with another mask or a
    // rebuilt mesh.
    requested_ = point;
    destination_ = goal->point;
    hasDestination_ = true;
    pathPending_ = true;
    return true;
}

// Does not touch an active link, which the agent still finishes; otherwise the next Walk finds no
// corners and halts.
void NavAgent::ResetPath() {
    hasDestination_ = false;
    pathPending_ = false;
    hasPath_ = false;
    corridor_.clear();
    remaining_ = 0.0f;
    desiredVelocity_ = glm::vec3(0.0f);
}

void NavAgent::Stop() {
    stopped_ = true;
    Halt();
}

void NavAgent::Resume() {
    stopped_ = false;
}

void NavAgent::Halt() {
    currentSpeed_ = 0.0f;
    velocity_ = glm::vec3(0.0f);
    desiredVelocity_ = glm::vec3(0.0f);
}

bool NavAgent::Warp(const glm::vec3& point) {
    if (!IsFinite(point) || !enabled_ || !mesh_ || mesh_->empty())
        return false;
    const auto nearest = mesh_->FindNearest(point, mesh_->AttachExtents(), kNavAllAreas);
    if (!nearest)
        return false;
    PlaceAt(*nearest);
    Halt();
    if (hasDestination_)
        Plan();
    RefreshRemaining();
    return true;
}

void NavAgent::SetPosition(const glm::vec3& position) {
    if (!IsFinite(position))
        return;
    if (!Attach()) {
        position_ = position;
        poly_ = 0;
        return;
    }
    // Once a link starts, corridor_ begins at its landing and no longer matches where the agent is
    // put, so the path is dropped.
    if (link_.active) {
        link_ = {};
        corridor_.clear();
        hasPath_ = false;
        pathPending_ = hasDestination_;
    }
    glm::vec3 slid;
    const std::vector<NavPolyRef> visited =
        mesh_->MoveAlongSurface(poly_, position_, position, areaMask_, slid);
    // Height is left out, since the surface may lie above or below the requested point. An empty
    // list is treated as a failed move.
    const bool blocked = visited.empty() || HorizontalDistance(slid, position) > kHandMoveTolerance;
    if (blocked) {
        // Put down somewhere the surface does not lead to (another floor, past a wall): jump there
        // when the mesh is nearer to the requested point than where sliding ended.
        const auto nearest = mesh_->FindNearest(position, mesh_->AttachExtents(), kNavAllAreas);
        if (nearest &&
            (visited.empty() || glm::distance(nearest->point, position) < glm::distance(slid, position))) {
            PlaceAt(*nearest);
            if (hasDestination_)
                Plan();
            RefreshRemaining();
            return;
        }
        if (visited.empty())
            return;
    }
    MergeCorridorStart(visited);
    poly_ = visited.back();
    position_ = slid;
    RefreshRemaining();
}

void NavAgent::Step(float dt) {
    // Written this way so that a NaN step is rejected too; the velocities divide by dt.
    if (!enabled_ || !(dt > 0.0f))
        return;
    if (!Attach()) {
        Halt();
        return;
    }
    // Planning waits until the link is done, as poly_ still names the polygon the agent left.
    if (link_.active) {
        TraverseLink(dt);
    } else {
        if (pathPending_)
            Plan();
        Walk(dt);
    }
    RefreshRemaining();
    Turn(dt);
}

void NavAgent::Plan() {
    // Cleared first, so a failed plan is not retried on each step.
    pathPending_ = false;
    hasPath_ = false;
    corridor_.clear();
    const auto goal = SnapDestination(requested_);
    if (!goal)
        return;
    const auto corridor = mesh_->PlanCorridor({poly_, position_}, *goal, areaMask_);
    if (!corridor)
        return;
    corridor_ = corridor->polys;
    pathEnd_ = corridor->end;
    destination_ = corridor->end;
    hasPath_ = true;
}

void NavAgent::Walk(float dt) {
    const std::vector<NavMesh::Corner> corners =
        hasPath_ ? mesh_->StraightPath(position_, pathEnd_, corridor_) : std::vector<NavMesh::Corner>{};
    const float remaining = PathLength(position_, corners);
    const float toStop = std::max(0.0f, remaining - stoppingDistance);
    // sqrt(2 * a * d) is the highest speed from which the agent can still stop within d. With
    // acceleration 8 and 0.25 m left it allows 2 m/s; from 3.5 m/s, braking starts about 0.77 m
    // out.
    const float targetSpeed = stopped_ ? 0.0f : std::min(speed, std::sqrt(2.0f * acceleration * toStop));

    desiredVelocity_ = glm::vec3(0.0f);
    // A corner the agent already stands on gives no direction to normalize, so the first one
    // farther off is taken.
    for (const NavMesh::Corner& corner : corners) {
        const glm::vec3 toCorner = corner.point - position_;
        if (glm::length(toCorner) > kArrivalTolerance) {
            desiredVelocity_ = glm::normalize(toCorner) * targetSpeed;
            break;
        }
    }
    if (stopped_ || corners.empty()) {
        Halt();
        return;
    }

    currentSpeed_ = Approach(currentSpeed_, targetSpeed, acceleration * dt);
    // Capped at toStop so that the last step cannot pass the stopping point; the speed is then set
    // to what the step covers.
    float budget = std::min(currentSpeed_ * dt, toStop);
    currentSpeed_ = budget / dt;
    const glm::vec3 start = position_;
    // The budget carries over between corners: with 0.5 to spend, a corner 0.2 away and the next
    // 1.0 beyond it, the agent reaches the first and goes 30% of the way to the second.
    for (const NavMesh::Corner& corner : corners) {
        const float length = glm::distance(position_, corner.point);
        if (length > budget) {
            MoveOnSurface(position_ + (corner.point - position_) * (budget / length));
            break;
        }
        MoveOnSurface(corner.point);
        budget -= length;
        if (corner.linkStart) {
            BeginLink(corner);
            break;
        }
    }
    velocity_ = (position_ - start) / dt;
}

void NavAgent::MoveOnSurface(const glm::vec3& target) {
    glm::vec3 result;
    const std::vector<NavPolyRef> visited =
        mesh_->MoveAlongSurface(poly_, position_, target, areaMask_, result);
    if (visited.empty())
        return;
    MergeCorridorStart(visited);
    poly_ = visited.back();
    position_ = result;
}

// The polygons crossed since the last step replace the corridor up to the furthest of them that
// it holds, so the corridor keeps starting where the agent stands.
void NavAgent::MergeCorridorStart(const std::vector<NavPolyRef>& visited) {
    if (corridor_.empty())
        return;
    for (size_t i = corridor_.size(); i-- > 0;) {
        const auto hit = std::find(visited.rbegin(), visited.rend(), corridor_[i]);
        if (hit == visited.rend())
            continue;
        // Reversed, visited runs from the agent's polygon back to the match. Corridor A B C D with
        // visited A B C becomes C D; with visited A B X, where X is off the corridor, it becomes X
        // B C D.
        std::vector<NavPolyRef> merged(visited.rbegin(), hit + 1);
        merged.insert(merged.end(), corridor_.begin() + static_cast<std::ptrdiff_t>(i) + 1, corridor_.end());
        corridor_ = std::move(merged);
        return;
    }
    // Pushed off the planned polygons altogether.
    if (hasDestination_)
        pathPending_ = true;
}

void NavAgent::BeginLink(const NavMesh::Corner& corner) {
    const auto at = std::find(corridor_.begin(), corridor_.end(), corner.poly);
    const bool landingKnown = at != corridor_.end() && at + 1 != corridor_.end();
    const NavPolyRef previous = at != corridor_.begin() && at != corridor_.end() ? *(at - 1) : poly_;
    glm::vec3 start, end;
    if (!landingKnown || !mesh_->LinkEnds(previous, corner.poly, start, end)) {
        pathPending_ = hasDestination_;
        return;
    }
    link_.active = true;
    // Starts where the agent stands, not at the link's own start, to avoid a jump.
    link_.start = position_;
    link_.end = end;
    link_.travelled = 0.0f;
    link_.landing = *(at + 1);
    // The landing had to be read before this erase, which invalidates the iterator. The corridor
    // now starts at the landing, as RefreshRemaining expects.
    corridor_.erase(corridor_.begin(), at + 1);
}

void NavAgent::TraverseLink(float dt) {
    const glm::vec3 span = link_.end - link_.start;
    const float length = glm::length(span);
    const glm::vec3 direction = length > 0.0f ? span / length : glm::vec3(0.0f);
    const float linkSpeed = stopped_ ? 0.0f : speed;
    const glm::vec3 before = position_;
    link_.travelled += linkSpeed * dt;
    // Links are walked at full speed without acceleration, and a step past the end stops on it. A
    // zero-length link lands at once.
    if (link_.travelled >= length) {
        position_ = link_.end;
        poly_ = link_.landing;
        link_ = {};
        currentSpeed_ = linkSpeed;
    } else {
        position_ = link_.start + direction * link_.travelled;
    }
    velocity_ = (position_ - before) / dt;
    desiredVelocity_ = direction * linkSpeed;
}

void NavAgent::RefreshRemaining() {
    if (pathPending_)
        return;
    if (!hasPath_) {
        remaining_ = 0.0f;
        return;
    }
    // On a link the corridor starts at the landing, so the path is measured from the link's end
    // and the rest of the link is added.
    const glm::vec3 from = link_.active ? link_.end : position_;
    float remaining = PathLength(from, mesh_->StraightPath(from, pathEnd_, corridor_));
    if (link_.active)
        remaining += glm::distance(position_, link_.end);
    // Snapping lets a caller compare the remaining distance with stoppingDistance despite
    // rounding.
    if (std::abs(remaining - stoppingDistance) < kArrivalTolerance)
        remaining = stoppingDistance;
    if (remaining < kArrivalTolerance)
        remaining = 0.0f;
    remaining_ = remaining;
}

void NavAgent::Turn(float dt) {
    if (!updateRotation)
        return;
    const glm::vec2 flat(velocity_.x, velocity_.z);
    if (glm::length(flat) < kMinTurnSpeed)
        return;
    // atan2(x, z) makes +Z 0 and +X 90 degrees. At 120 degrees per second and dt 0.1, a turn from
    // 0 towards 90 advances by 12.
    const float target = glm::degrees(std::atan2(flat.x, flat.y));
    const float maxTurn = angularSpeed * dt;
    SetYaw(yaw_ + std::clamp(ShortestTurn(yaw_, target), -maxTurn, maxTurn));
}

} // namespace engine
