#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// Folds prefab uses ({"prefab": "Name", overrides...}) into plain object descriptions for one
// load.  Each prefab file is read once per load however often it is used.
//
// A reference written inside a prefab file resolves from the root of the copy it builds, so a
// prefab placed twice resolves each copy to its own parts.  To keep that apart from references
// the using file writes in its overrides, every reference of a prefab file is tagged with a scope
// of its own before the overrides are merged; untagged references belong to the file being loaded.
class PrefabExpander {
public:
    // The reference key that carries the scope; not for authored files.
    static constexpr const char* kScopeKey = "@scope";
    // The object key naming the file an object was written in, where that differs from the
    // prefab around it (children added by a use's overrides).
    static constexpr const char* kFileKey = "@file";

    struct Expansion {
        nlohmann::json object;
        std::vector<int> scopes; // the scopes rooted at the object this expansion builds
        std::string file;        // the prefab file holding the object's content
    };

    // Throws SceneError (without the user's context) for a missing prefab, a syntax error or
    // prefabs nested too deep.  useFile is the file the use is written in.
    Expansion Expand(const nlohmann::json& use, const std::string& useFile);

    // The prefab file a scope's references were written in.
    const std::string& FileOfScope(int scope) const { return scopeFiles_.at(static_cast<size_t>(scope - 1)); }

    // Where a prefab name lives: "levels/..." under assets/levels, anything else under assets/prefabs.
    static std::string AssetPathOf(const std::string& prefabName);

private:
    const std::pair<std::string, nlohmann::json>& Load(const std::string& name);
    nlohmann::json Fold(const nlohmann::json& use, const std::string& useFile, int depth, Expansion& out);
    int NewScope(const std::string& file);

    std::map<std::string, std::pair<std::string, nlohmann::json>> files_; // name -> (path, content)
    std::vector<std::string> scopeFiles_;                                 // scope - 1 -> file
};

} // namespace engine
