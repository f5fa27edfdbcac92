#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The game's read-only asset folders.  Paths are given without extension, as in "Sounds/Click"
// or "Language/English"; the first root holding a matching file wins.
class Resources {
public:
    static void SetRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& roots();
    // The full path of the asset, trying the extensions in order ("" = the name as given).
    static std::optional<std::string> Resolve(const std::string& path,
                                              const std::vector<std::string>& extensions);
    static std::optional<std::string> LoadText(const std::string& path);
    // True when the relative path stays inside the asset folders (no "..", no absolute path).
    static bool IsSafeRelativePath(const std::string& path);
};

} // namespace engine
