#pragma once

#include "engine/mesh/MeshData.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Handle the draw list carries; 0 never names a mesh.
using MeshId = std::uint32_t;
inline constexpr MeshId kNoMesh = 0;

// Owns every mesh the scene can draw.  Meshes never change once added, so a backend may upload each id
// once; procedural shapes are shared through a key that spells out their parameters.
class MeshRegistry {
public:
    MeshId Add(MeshData mesh);
    MeshId FindOrAdd(const std::string& key, const std::function<MeshData()>& make);
    const MeshData* Find(MeshId id) const;
    std::size_t Count() const { return meshes_.size(); }

private:
    std::vector<std::unique_ptr<const MeshData>> meshes_;
    std::unordered_map<std::string, MeshId> byKey_;
};

} // namespace engine
