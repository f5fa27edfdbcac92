/*
 * Gives tests the game's real assets and a way to measure a figure. While a GameAssets object
 * lives, the process-wide resource roots point at the source tree's assets; its destructor
 * restores the former ones.
 */
#pragma once

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderCollector.h"

#include <string>
#include <vector>

namespace engine::animtest {

// The game's own asset folder, with the components the character prefabs use.
class GameAssets {
public:
    // The old roots are copied in the initialiser list, before the body replaces them. The new
    // roots must be set before the materials load.
    GameAssets() : previous_(Resources::roots()) {
        Resources::SetRoots({TM_SOURCE_DIR "/assets"});
        RegisterRenderComponents();
        RegisterAnimComponents(ComponentRegistry::Global());
        MaterialLibrary::Global().LoadFromAssets();
    }
    ~GameAssets() { Resources::SetRoots(previous_); }
    GameAssets(const GameAssets&) = delete;
    GameAssets& operator=(const GameAssets&) = delete;

private:
    std::vector<std::string> previous_;
};

// World-space bounds of every visible mesh under root.
inline Bounds VisibleBounds(GameObject& root) {
    // Starts inside out so that the first mesh replaces both corners. With no meshes it is
    // returned that way, min above max.
    Bounds out{Vec3(1e30f), Vec3(-1e30f)};
    for (const MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds b = r->worldBounds();
        out.min = glm::min(out.min, b.min);
        out.max = glm::max(out.max, b.max);
    }
    return out;
}

} // namespace engine::animtest
