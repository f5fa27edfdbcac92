#pragma once

#include "engine/core/SceneManager.h"

#include <string>
#include <vector>

// The composition of the game: every scene component type, the scene build list and the asset
// folders.  The executable and the scene checker both start from here.
namespace GameSetup {

// The scenes of the build list, by index: 0 "Main", 1-5 "Chapter1".."Chapter5".
const std::vector<std::string>& SceneNames();
// Makes every engine and game component type known to scene files (once per process).
void RegisterAllComponents();
// Build-list entries that load assets/scenes/<Name>.scene.json, logging any load error.
std::vector<engine::SceneBuildEntry> BuildList();

} // namespace GameSetup
