/*
 * Finds the asset folders and brings up the first scene; SetUpAssetRoots has to run before
 * LoadStartScene, which looks up its scene file through those roots.
 */
#include "app/EngineSetup.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/setup/EngineSetup.h"
#include "game/setup/GameSetup.h"

#include <filesystem>

using namespace engine;

void SetUpAssetRoots(const char* argv0) {
    namespace fs = std::filesystem;
    std::vector<std::string> roots;
    std::error_code ec;
    // For /build/bin/thoughtmaze this is /build/bin, which makes the first candidate below
    // /build/assets. The error code overloads keep a bad path from throwing; a candidate that is
    // no folder is just left out.
    const fs::path exeDir = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
    // Built assets (sounds, pictures, fonts) sit in the build tree; authored ones in the source tree.
    for (const fs::path& p :
         {exeDir / ".." / "assets", fs::path(TM_BINARY_DIR) / "assets", fs::path(TM_SOURCE_DIR) / "assets"})
        if (fs::is_directory(p, ec))
            roots.push_back(fs::weakly_canonical(p, ec).string());
    Resources::SetRoots(roots);
}

bool LoadStartScene(Engine& engine) {
    GameSetup::RegisterAllComponents();
    ConnectEngineServices(engine);
    MaterialLibrary::Global().LoadFromAssets();
    engine.scenes().SetBuildList(GameSetup::BuildList());
    if (!Resources::Resolve("scenes/Main", {".scene.json"}))
        return true; // nothing authored yet: an empty world
    auto op = engine.scenes().LoadSceneAsync(0, LoadSceneMode::Single);
    // The load is asynchronous, so the engine gets one step to carry it out before op->failed is
    // read.
    engine.Step(1.0f / 60.0f);
    if (op->failed)
        Log::Error("the main scene could not be loaded");
    return !op->failed;
}
