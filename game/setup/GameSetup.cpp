/*
 * Sets up what scene files need: component types by registration and scenes by name. The build
 * list follows SceneNames in order, so an entry's index is that name's index. Registration has to
 * come before a scene using those types is loaded; BuildList itself loads nothing and only stores
 * functions that do.
 */
#include "game/setup/GameSetup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/setup/EngineSetup.h"
#include "game/audio/AudioComponents.h"
#include "game/components/SceneComponents.h"
#include "game/core/CoreComponents.h"
#include "game/core/FlowComponents.h"
#include "game/effects/EffectsComponents.h"
#include "game/hints/HintsComponents.h"
#include "game/interaction/InteractionComponents.h"
#include "game/inventory/InventoryComponents.h"
#include "game/memories/MemoryComponents.h"
#include "game/platform/PlatformComponents.h"
#include "game/player/PlayerComponents.h"
#include "game/promo/PromoComponents.h"
#include "game/setup/LevelComponents.h"
#include "game/text/TextComponents.h"
#include "game/tutorial/TutorialComponents.h"
#include "game/ui/ScreenComponents.h"
#include "game/ui/WindowComponents.h"
#include "game/world/WorldComponents.h"

namespace GameSetup {

// Built on the first call and kept until the process ends, so the returned reference stays valid.
// Inserting a name anywhere but the end shifts the index of the scenes after it.
const std::vector<std::string>& SceneNames() {
    static const std::vector<std::string> names = {"Main",     "Chapter1", "Chapter2",
                                                   "Chapter3", "Chapter4", "Chapter5"};
    return names;
}

void RegisterAllComponents() {
    engine::RegisterEngineComponents();
    // The game's registration functions fill a strict table first, so that a name two of them
    // claim, or one of them run twice, stops the game with both places named.
    engine::ComponentRegistry registry(/*strict=*/true);
    RegisterCoreComponents(registry);
    RegisterFlowComponents(registry);
    RegisterAudioComponents(registry);
    RegisterPlatformComponents(registry);
    RegisterTextComponents(registry);
    RegisterSceneComponents(registry);
    RegisterInteractionComponents(registry);
    RegisterWorldComponents(registry);
    RegisterInventoryComponents(registry);
    RegisterHintsComponents(registry);
    RegisterWindowComponents(registry);
    RegisterScreenComponents(registry);
    RegisterMemoryComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterEffectsComponents(registry);
    RegisterPromoComponents(registry);
    RegisterTutorialComponents(registry);
    RegisterLevelComponents(registry);
    // The global table receives the game's types in one step, after all the functions above have
    // run against the local one.
    engine::ComponentRegistry::Global().AddAll(registry);
}

std::vector<engine::SceneBuildEntry> BuildList() {
    std::vector<engine::SceneBuildEntry> list;
    // The file is resolved when the stored function runs, not here, so a missing scene leaves the
    // list intact and fails only its own load: the function logs the reason and returns false. For
    // "Chapter2" the path is scenes/Chapter2.scene.json.
    for (const std::string& sceneName : SceneNames())
        list.push_back(
            {sceneName, [sceneName](engine::Scene& scene) {
                 const auto path = engine::Resources::Resolve("scenes/" + sceneName, {".scene.json"});
                 if (!path) {
                     engine::Log::Error("scene file scenes/" + sceneName + ".scene.json is missing");
                     return false;
                 }
                 std::string error;
                 if (!engine::SceneLoader::LoadSceneFile(*path, scene, &error)) {
                     engine::Log::Error(error);
                     return false;
                 }
                 return true;
             }});
    return list;
}

} // namespace GameSetup
