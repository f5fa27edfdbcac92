// tm-save-recipe: turns a save recipe into the game's save file, or a save file into its recipe.
//   tm-save-recipe RECIPE DATA_FOLDER   writes DATA_FOLDER/thoughtmaze1.dat
//   tm-save-recipe --from SAVE_FILE     prints the recipe of a save file
// Exit code 0 on success, 2 when the recipe or save cannot be read or the save cannot be written.
#include "game/core/SaveLoad.h"
#include "tools/save-recipe/SaveRecipe.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int PrintRecipe(const std::string& path) {
    const auto bytes = ReadFile(path);
    if (!bytes) {
        std::cerr << path << ": cannot be read\n";
        return 2;
    }
    std::string problem;
    const auto record = SaveLoad::Decode(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), &problem);
    if (!record) {
        std::cerr << path << ": not a save file: " << problem << "\n";
        return 2;
    }
    std::cout << SaveRecipe::Write(*record);
    return 0;
}

int WriteSave(const std::string& recipePath, const std::string& folder) {
    const auto text = ReadFile(recipePath);
    if (!text) {
        std::cerr << recipePath << ": cannot be read\n";
        return 2;
    }
    std::string error;
    const auto record = SaveRecipe::Parse(*text, &error);
    if (!record) {
        std::cerr << recipePath << ": " << error << "\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !SaveLoad::Write(folder, *record)) {
        std::cerr << folder << ": the save file cannot be written\n";
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--from")
        return PrintRecipe(args[1]);
    if (args.size() == 2 && !args[0].starts_with("-"))
        return WriteSave(args[0], args[1]);
    std::cerr << "usage: tm-save-recipe RECIPE DATA_FOLDER | tm-save-recipe --from SAVE_FILE\n";
    return 2;
}
