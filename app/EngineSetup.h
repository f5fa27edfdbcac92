#pragma once

namespace engine {
class Engine;
}

// Points the asset loader at the built and the source asset folders.
void SetUpAssetRoots(const char* argv0);
// Registers the scene build list and loads scene 0 ("Main"); false when it cannot be built.
bool LoadStartScene(engine::Engine& engine);
