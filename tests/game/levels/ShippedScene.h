#pragma once
// The chapter scene as shipped, loaded headless into an engine, and the component a test reads
// from it.

#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/setup/GameSetup.h"

#include <string>

// Loads the shipped chapter into the engine's active scene; false, with the reason in error, when
// the file does not load.
inline bool LoadShippedChapter(engine::Engine& engine, engine::Scene*& scene, std::string* error) {
    engine::Resources::SetRoots({std::string(TM_SOURCE_DIR) + "/assets"});
    GameSetup::RegisterAllComponents();
    scene = engine.scenes().activeScene();
    return engine::SceneLoader::LoadSceneFile(TM_SOURCE_DIR "/assets/scenes/Chapter1.scene.json", *scene,
                                              error);
}

// The last component of this type anywhere in the scene, inactive objects included.
template <class T> T* LastInScene(engine::Scene& scene) {
    T* last = nullptr;
    for (engine::GameObject* root : scene.GetRootGameObjects())
        for (T* found : root->GetComponentsInChildren<T>(true))
            last = found;
    return last;
}
