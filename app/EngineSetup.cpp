#include "app/EngineSetup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/setup/EngineSetup.h"
#include "game/audio/AudioComponents.h"
#include "game/core/CoreComponents.h"
#include "game/platform/PlatformComponents.h"
#include "game/text/TextComponents.h"

#include <filesystem>

using namespace engine;

namespace {
// The scenes of the build list, by index.
const char* const kSceneNames[] = {"Main", "Chapter1", "Chapter2", "Chapter3", "Chapter4", "Chapter5"};
} // namespace

void SetUpAssetRoots(const char* argv0) {
    namespace fs = std::filesystem;
    std::vector<std::string> roots;
    std::error_code ec;
    const fs::path exeDir = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
    // Built assets (sounds, pictures, fonts) sit in the build tree; authored ones in the source tree.
    for (const fs::path& p :
         {exeDir / ".." / "assets", fs::path(TM_BINARY_DIR) / "assets", fs::path(TM_SOURCE_DIR) / "assets"})
        if (fs::is_directory(p, ec))
            roots.push_back(fs::weakly_canonical(p, ec).string());
    Resources::SetRoots(roots);
}

bool LoadStartScene(Engine& engine) {
    RegisterEngineComponents();
    RegisterCoreComponents(ComponentRegistry::Global());
    RegisterAudioComponents(ComponentRegistry::Global());
    RegisterPlatformComponents(ComponentRegistry::Global());
    RegisterTextComponents(ComponentRegistry::Global());
    ConnectEngineServices(engine);
    MaterialLibrary::Global().LoadFromAssets();
    std::vector<SceneBuildEntry> list;
    for (const char* name : kSceneNames) {
        const std::string sceneName = name;
        list.push_back({sceneName, [sceneName](Scene& scene) {
                            const auto path = Resources::Resolve("scenes/" + sceneName, {".scene.json"});
                            if (!path) {
                                Log::Error("scene file scenes/" + sceneName + ".scene.json is missing");
                                return false;
                            }
                            std::string error;
                            if (!SceneLoader::LoadSceneFile(*path, scene, &error)) {
                                Log::Error(error);
                                return false;
                            }
                            return true;
                        }});
    }
    engine.scenes().SetBuildList(std::move(list));
    if (!Resources::Resolve("scenes/Main", {".scene.json"}))
        return true; // nothing authored yet: an empty world
    auto op = engine.scenes().LoadSceneAsync(0, LoadSceneMode::Single);
    engine.Step(1.0f / 60.0f);
    if (op->failed)
        Log::Error("the main scene could not be loaded");
    return !op->failed;
}
