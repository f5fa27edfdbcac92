#pragma once

#include "engine/draw/DrawList.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

// Named materials shared by the scenes ("stone", "stoneLit"), read from assets/materials.json.
class MaterialLibrary {
public:
    static MaterialLibrary& Global();
    // Reads {"name": {"colour": "#rrggbb", "lit": true, ...}, ...}; false (logged) on errors.
    bool LoadFromText(const std::string& text, const std::string& fileName);
    bool LoadFromAssets();
    std::optional<draw::Material> Find(const std::string& name) const;
    void Set(const std::string& name, const draw::Material& material) { materials_[name] = material; }
    const std::map<std::string, draw::Material>& all() const { return materials_; }

private:
    std::map<std::string, draw::Material> materials_;
};

} // namespace engine
