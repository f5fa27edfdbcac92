// tm-scene-check: loads every scene and prefab of the game and checks what their fields name.
// Exit code 0 when everything checks out, 1 with one line per problem otherwise.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "game/setup/GameSetup.h"
#include "tools/scene-check/SceneCheck.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tm-scene-check SOURCE_ASSETS [BUILT_ASSETS]\n";
        return 2;
    }
    const fs::path source = argv[1];
    std::vector<std::string> roots;
    if (argc > 2)
        roots.emplace_back(argv[2]);
    roots.push_back(source.string());
    engine::Resources::SetRoots(roots);
    // Load problems are reported by the checker itself; the engine's own lines would repeat them.
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});

    GameSetup::RegisterAllComponents();
    engine::MaterialLibrary::Global().LoadFromAssets();
    SceneCheck check;
    if (fs::is_directory(source / "Language"))
        for (const auto& entry : fs::directory_iterator(source / "Language")) {
            if (entry.is_regular_file() && !entry.path().has_extension())
                check.AddLanguageFile(entry.path().string());
        }
    for (const std::string& name : GameSetup::SceneNames()) {
        const fs::path scene = source / "scenes" / (name + ".scene.json");
        if (fs::exists(scene))
            check.CheckSceneFile(scene.string());
    }
    if (fs::is_directory(source / "prefabs"))
        for (const auto& entry : fs::recursive_directory_iterator(source / "prefabs"))
            if (entry.is_regular_file() && entry.path().string().ends_with(".prefab.json"))
                check.CheckPrefabFile(entry.path().string());
    check.CheckLevelFolder((source / "levels").string());
    for (const auto& e : check.errors())
        std::cerr << e << "\n";
    std::cout << "scene check: " << check.filesChecked() << " files, " << check.errors().size()
              << " problems\n";
    return check.errors().empty() ? 0 : 1;
}
