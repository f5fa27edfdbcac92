/*
 * Lets an automation script point at things by name and ask about the game's state. An obj target
 * is looked up by name or path among the active objects of the scene manager's scenes, then
 * projected through the main camera; each stage that fails writes its reason to *why and yields no
 * position. The sound and music queries read the mute flags at the moment the script asks.
 */
#include "app/AutomationTargets.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/audio/Sounds.h"
#include "game/hints/HintAutomation.h"
#include "game/inventory/InventoryAutomation.h"
#include "game/inventory/InventoryItem.h"
#include "game/player/PlayerAutomation.h"
#include "game/ui/ScreenAutomation.h"
#include "game/ui/WindowAutomation.h"
#include "game/world/WorldAutomation.h"

using namespace engine;

namespace {

// Walks depth first, parent before children, so the first match in child order wins. An inactive
// object ends its whole branch, and as FindObject starts the walk at a scene root, testing
// activeSelf on the way down proves the result active in the hierarchy.
GameObject* FindActive(Transform* t, const std::string& name) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf())
        return nullptr;
    if (go->name() == name)
        return go;
    for (Transform* c : t->children())
        if (GameObject* found = FindActive(c, name))
            return found;
    return nullptr;
}

GameObject* FindObject(const std::string& nameOrPath) {
    SceneManager& scenes = Engine::current().scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        Scene* s = scenes.GetSceneAt(i);
        if (nameOrPath.find('/') != std::string::npos) {
            if (GameObject* go = s->Find(nameOrPath); go && go->activeInHierarchy())
                return go;
            // A path is not retried as a plain name; the search moves on to the next scene.
            continue;
        }
        for (GameObject* root : s->GetRootGameObjects())
            if (GameObject* go = FindActive(root->transform(), nameOrPath))
                return go;
    }
    return nullptr;
}

} // namespace

void AddEngineAutomation(ScriptRunner& runner) {
    runner.AddTarget("obj", [](const std::string& name, std::string* why) -> std::optional<Vec2> {
        GameObject* go = FindObject(name);
        if (!go) {
            *why = "no active object of that name";
            return std::nullopt;
        }
        Camera* cam = Camera::main();
        if (!cam) {
            *why = "no camera";
            return std::nullopt;
        }
        const Vec3 p = cam->WorldToScreenPoint(go->transform()->position());
        // A point behind the camera can still project to some x and y, so the depth in z has to
        // rule it out.
        if (p.z <= cam->nearClipPlane) {
            *why = "behind the camera";
            return std::nullopt;
        }
        return Vec2(p);
    });
}

void AddGameAutomation(ScriptRunner& runner) {
    AddWorldAutomation(runner);
    AddWindowAutomation(runner);
    AddScreenAutomation(runner);
    AddInventoryAutomation(runner);
    AddPlayerAutomation(runner);
    AddHintAutomation(runner);
    runner.SetDragItemReleaseOffset(-Vec2(InventoryItem::dragOffset));
    runner.AddQuery("sound", [](const std::vector<std::string>&) -> std::optional<std::string> {
        return Sounds::muteSfx ? "off" : "on";
    });
    runner.AddQuery("music", [](const std::vector<std::string>&) -> std::optional<std::string> {
        return Sounds::muteMusic ? "off" : "on";
    });
}
