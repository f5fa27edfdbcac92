// tm-format: writes scene and prefab files in their canonical compact form.
//   tm-format PATH...          rewrite each file (or every *.scene.json / *.prefab.json under a folder)
//   tm-format --check PATH...  change nothing; list the files not in that form
// Exit code 0 when all is well, 1 when --check found a file to format, 2 when a file cannot be
// read or parsed.
#include "tools/format/CompactJson.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsFormattedKind(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.ends_with(".scene.json") || name.ends_with(".prefab.json");
}

// A file named directly is taken whatever its extension; the filter applies only to files found
// under a folder. A path that does not exist is no directory either, so it enters the list and is
// reported when it cannot be read. Sorting gives the same order of messages whatever order the
// file system lists entries in.
std::vector<fs::path> CollectFiles(const std::vector<fs::path>& arguments) {
    std::vector<fs::path> files;
    for (const fs::path& argument : arguments) {
        if (!fs::is_directory(argument)) {
            files.push_back(argument);
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(argument))
            if (entry.is_regular_file() && IsFormattedKind(entry.path()))
                files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool ReadFile(const fs::path& path, std::string& text) {
    // Binary mode keeps line endings as they are, so the later comparison with the formatted text
    // is exact.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool WriteFile(const fs::path& path, const std::string& text) {
    // The text goes to a neighbouring file that then takes the target's place, so a write that
    // fails halfway leaves the original whole. Being in the same folder lets the rename replace it
    // directly.
    const fs::path temporary = path.string() + ".tmp";
    {
        // The inner block closes this stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush())
            return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<fs::path> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // The switch may stand anywhere among the arguments and applies to all of them.
        if (argument == "--check")
            check = true;
        else
            arguments.emplace_back(argument);
    }
    if (arguments.empty()) {
        std::cerr << "usage: tm-format [--check] FILE_OR_FOLDER...\n";
        return 2;
    }
    int status = 0;
    int changed = 0;
    const std::vector<fs::path> files = CollectFiles(arguments);
    for (const fs::path& file : files) {
        std::string text;
        if (!ReadFile(file, text)) {
            std::cerr << file.string() << ": cannot be read\n";
            // A bad file does not stop the run: the rest are still handled, and the status stays
            // 2.
            status = 2;
            continue;
        }
        const compact_json::Result result = compact_json::Format(text);
        if (!result.ok) {
            std::cerr << file.string() << ": " << result.error << "\n";
            status = 2;
            continue;
        }
        // A file already in canonical form is not written at all, so its modification time does
        // not change.
        if (result.text == text)
            continue;
        ++changed;
        if (check) {
            std::cerr << file.string() << ": not in the canonical form (run tm-format on it)\n";
            // max keeps a 2 from an earlier file from being lowered to 1.
            status = std::max(status, 1);
        } else if (!WriteFile(file, result.text)) {
            std::cerr << file.string() << ": cannot be written\n";
            status = 2;
        }
    }
    std::cout << "tm-format: " << files.size() << " files, " << changed
              << (check ? " not formatted\n" : " rewritten\n");
    return status;
}
