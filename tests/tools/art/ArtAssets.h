#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art {

// One rendered picture: its path under assets/art without ".svg" and its size in pixels.
struct Picture {
    std::string path;
    int width = 0;
    int height = 0;
};

std::filesystem::path ArtFolder();
std::string ReadText(const std::filesystem::path& file);
// assets/art/manifest.txt, in file order; "#" lines are comments.
std::vector<Picture> ReadManifest();
// The lines of a list file with comments and blank lines left out.
std::vector<std::string> ReadList(const std::filesystem::path& file);
// Every SVG under assets/art, named like the manifest ("UI/Panel"), sorted.
std::vector<std::string> SvgSources();

} // namespace art
