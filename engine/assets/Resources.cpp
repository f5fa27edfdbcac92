/*
 * Finds asset files below a process-wide list of root folders. SetRoots fills the list, Resolve
 * searches it and LoadText reads the file that Resolve picked. Until the roots are set nothing is
 * found. A refused path, a missing file and a failed open all come back as nullopt.
 */
#include "engine/assets/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
std::vector<std::string>& Roots() {
    static std::vector<std::string> roots;
    return roots;
}
} // namespace

void Resources::SetRoots(std::vector<std::string> roots) {
    Roots() = std::move(roots);
}

const std::vector<std::string>& Resources::roots() {
    return Roots();
}

bool Resources::IsSafeRelativePath(const std::string& path) {
    // Backslashes are refused everywhere, since only some platforms treat them as separators.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos)
        return false;
    // Compares whole parts of the path: "a/../b" is refused, "a..b" passes.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..")
            return false;
    return true;
}

std::optional<std::string> Resources::Resolve(const std::string& path,
                                              const std::vector<std::string>& extensions) {
    if (!IsSafeRelativePath(path))
        return std::nullopt;
    // Roots form the outer loop, so a match with the last extension in an earlier root beats the
    // first extension in a later one.
    for (const auto& root : Roots())
        for (const auto& ext : extensions) {
            std::filesystem::path candidate = std::filesystem::path(root) / (path + ext);
            std::error_code ec;
            // With an error code a file system error doesn't throw; the search goes on to the next
            // candidate.
            if (std::filesystem::is_regular_file(candidate, ec))
                return candidate.string();
        }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    const auto file = Resolve(path, {"", ".txt", ".json"});
    if (!file)
        return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace engine
