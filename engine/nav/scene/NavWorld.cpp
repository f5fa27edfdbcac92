/*
 * Keeps two lists, surface contributions and obstacles, and builds a single mesh from both.
 * Setters and removers edit the lists and raise dirty_ where the mesh is affected; Refresh alone
 * lowers it and rebuilds. Ten changes between two calls of Refresh thus cost one build.
 */
#include "engine/nav/scene/NavWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Sets the flag when an entry was removed and otherwise leaves it alone, so a caller can pass
// dirty_ itself without losing an earlier change.
template <class T> void EraseOwner(std::vector<std::pair<uint64_t, T>>& list, uint64_t owner, bool& dirty) {
    const auto removed =
        std::remove_if(list.begin(), list.end(), [owner](const auto& e) { return e.first == owner; });
    if (removed != list.end()) {
        list.erase(removed, list.end());
        dirty = true;
    }
}

// Overwrites in place and so keeps the entry's position, unlike SetContribution, which moves its
// entry to the end.
template <class T> void ReplaceOwner(std::vector<std::pair<uint64_t, T>>& list, uint64_t owner, T value) {
    for (auto& entry : list)
        if (entry.first == owner) {
            entry.second = std::move(value);
            return;
        }
    list.emplace_back(owner, std::move(value));
}

} // namespace

NavWorld& NavWorld::current() {
    return Engine::current().Service<NavWorld>();
}

const NavMesh& NavWorld::mesh() {
    Refresh();
    return mesh_;
}

bool NavWorld::Refresh() {
    if (dirty_) {
        // Lowered whether or not the build succeeds: a failed build is not repeated on each call,
        // and built_ stays false until something changes.
        dirty_ = false;
        built_ = Rebuild();
    }
    return built_;
}

bool NavWorld::Rebuild() {
    // Obstacles alone make no mesh, so without a surface the old one is emptied.
    if (contributions_.empty()) {
        mesh_.Clear();
        return false;
    }
    std::vector<NavSourceMesh> sources;
    std::vector<NavOffMeshLink> links;
    for (const auto& [owner, contribution] : contributions_) {
        sources.insert(sources.end(), contribution->sources.begin(), contribution->sources.end());
        links.insert(links.end(), contribution->links.begin(), contribution->links.end());
    }
    for (const auto& [owner, blocker] : obstacles_)
        sources.push_back(blocker);
    // The last entry's settings win. If A, then B, then A again were set, the order is B, A and
    // the build uses A's settings.
    if (!mesh_.Build(sources, links, contributions_.back().second->settings)) {
        Log::Warning("the navigation mesh could not be built from " + std::to_string(sources.size()) +
                     " meshes");
        return false;
    }
    return true;
}

void NavWorld::SetContribution(uint64_t owner, std::shared_ptr<const Contribution> contribution) {
    // A rebuilt surface moves to the end, so that its settings are the latest.
    EraseOwner(contributions_, owner, dirty_);
    contributions_.emplace_back(owner, std::move(contribution));
    dirty_ = true;
}

void NavWorld::RemoveContribution(uint64_t owner) {
    EraseOwner(contributions_, owner, dirty_);
}

bool NavWorld::HasContribution(uint64_t owner) const {
    return std::any_of(contributions_.begin(), contributions_.end(),
                       [owner](const auto& e) { return e.first == owner; });
}

void NavWorld::RemoveAll() {
    // Obstacles stay listed and apply again once a surface contributes.
    contributions_.clear();
    dirty_ = true;
}

void NavWorld::SetObstacle(uint64_t owner, NavSourceMesh blocker) {
    ReplaceOwner(obstacles_, owner, std::move(blocker));
    // With no surface an obstacle cannot change the mesh; a contribution set later raises dirty_
    // and picks the obstacle up.
    dirty_ = dirty_ || !contributions_.empty();
}

void NavWorld::RemoveObstacle(uint64_t owner) {
    // A local flag, since removing an obstacle calls for a rebuild only while some surface
    // contributes.
    bool removed = false;
    EraseOwner(obstacles_, owner, removed);
    dirty_ = dirty_ || (removed && !contributions_.empty());
}

} // namespace engine
