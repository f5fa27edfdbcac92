/*
 * Reads the source tree's art folder for the tests: whole files, list files, the manifest and the
 * SVG files on disk. Manifest paths and SvgSources names both omit the extension, so they can be
 * compared directly.
 */
#include "ArtAssets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace art {

namespace fs = std::filesystem;

fs::path ArtFolder() {
    return fs::path(TM_SOURCE_DIR) / "assets" / "art";
}

std::string ReadText(const fs::path& file) {
    // A file that cannot be opened yields an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> ReadList(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

std::vector<Picture> ReadManifest() {
    std::vector<Picture> pictures;
    for (const auto& line : ReadList(ArtFolder() / "manifest.txt")) {
        std::istringstream fields(line);
        Picture p;
        // Fields split at white space, so a path cannot contain a space; a missing size stays 0.
        fields >> p.path >> p.width >> p.height;
        pictures.push_back(p);
    }
    return pictures;
}

std::vector<std::string> SvgSources() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(ArtFolder()))
        if (entry.is_regular_file() && entry.path().extension() == ".svg") {
            auto relative = fs::relative(entry.path(), ArtFolder());
            // Forward slashes on each platform keep the names equal to the manifest's.
            names.push_back(relative.replace_extension().generic_string());
        }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace art
