/*
 * Hands out mesh ids as one-based positions in an append-only list, so the first mesh gets 1 and
 * Find subtracts 1 to index.
 */
#include "engine/mesh/MeshRegistry.h"

namespace engine {

MeshId MeshRegistry::Add(MeshData mesh) {
    meshes_.push_back(std::make_unique<const MeshData>(std::move(mesh)));
    return static_cast<MeshId>(meshes_.size());
}

MeshId MeshRegistry::FindOrAdd(const std::string& key, const std::function<MeshData()>& make) {
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
        return found->second;
    }
    // make runs only for a key not yet stored.
    const MeshId id = Add(make());
    byKey_.emplace(key, id);
    return id;
}

const MeshData* MeshRegistry::Find(MeshId id) const {
    if (id == kNoMesh || id > meshes_.size()) {
        return nullptr;
    }
    return meshes_[id - 1].get();
}

} // namespace engine
