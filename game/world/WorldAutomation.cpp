/*
 * Lets automation scripts read the state of the running game and find places on its screen.
 * Queries answer in text; targets answer with a screen point, or with no point and the reason in
 * why. The callbacks capture nothing and look up the flow, level, chapter manager, fade and camera
 * afresh at each call, so they can be registered before a level exists and stay valid when scenes
 * change. Nothing here changes the game.
 */
#include "game/world/WorldAutomation.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/components/BaseComponent.h"
#include "game/components/Puzzle.h"
#include "game/components/View.h"
#include "game/core/Flash.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/core/Model.h"
#include "game/interaction/Interactable.h"
#include "game/world/ChapterManager.h"
#include "game/world/Level.h"

#include <charconv>

namespace {

using Answer = std::optional<std::string>;
using Args = std::vector<std::string>;
using Point = std::optional<engine::Vec2>;

const char* LocationName(IGameFlow::Location location) {
    switch (location) {
    case IGameFlow::Location::LEVEL_SELECT:
        return "LEVEL_SELECT";
    case IGameFlow::Location::WINDOW:
        return "WINDOW";
    case IGameFlow::Location::GAME:
        return "GAME";
    case IGameFlow::Location::NONE:
        break;
    }
    return "NONE";
}

// Accepts text only when the whole of it is a non-negative decimal int: "7" gives 7, while an
// empty string, "7a", "+7", "-1" and a number too large for int give nothing.
std::optional<int> ParseIndex(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The check on end is what rejects "7a": from_chars reports success there with 7 and merely
    // stops at the letter.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// Where an object shows on screen: the middle of its collider when it has one.
Point OnScreen(const engine::GameObject* object, std::string* why) {
    if (!object || !object->activeInHierarchy()) {
        *why = "not in the scene";
        return std::nullopt;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        *why = "no camera";
        return std::nullopt;
    }
    engine::Vec3 world = object->transform()->position();
    // The pivot can lie away from the part that takes taps, so an enabled collider's centre is
    // preferred; with the collider disabled the pivot stands.
    if (auto* collider = object->GetComponent<engine::Collider>(); collider && collider->enabled())
        world = collider->bounds().Centre();
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    // Projection yields an x and y even for a point behind the camera, so the depth must be tested
    // before they are used.
    if (screen.z <= camera->nearClipPlane) {
        *why = "behind the camera";
        return std::nullopt;
    }
    return engine::Vec2(screen);
}

// Fills in the reason itself when there is no level, so a caller only has to return on null.
Level* CurrentLevel(std::string* why) {
    Level* level = Level::instance.get();
    if (!level)
        *why = "no level is being played";
    return level;
}

// Searches the hierarchies of all loaded scenes, not just the current level's lists. Inactive or
// disabled matches are passed over, so of several components sharing an id the first active one is
// returned.
BaseComponent* FindComponent(const std::string& componentId) {
    auto& scenes = engine::Engine::current().scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i)
        for (engine::GameObject* root : scenes.GetSceneAt(i)->GetRootGameObjects())
            for (BaseComponent* component : root->GetComponentsInChildren<BaseComponent>())
                if (component->componentId == componentId && component->isActiveAndEnabled())
                    return component;
    return nullptr;
}

} // namespace

void AddWorldAutomation(engine::ScriptRunner& runner) {
    runner.AddQuery("location", [](const Args&) -> Answer {
        const IGameFlow* flow = Services().flow.get();
        return LocationName(flow ? flow->currentLocation() : IGameFlow::Location::NONE);
    });
    runner.AddQuery("level", [](const Args&) -> Answer {
        const Level* level = Level::instance.get();
        return std::to_string(level ? level->id : 0);
    });
    runner.AddQuery("view", [](const Args&) -> Answer {
        const Level* level = Level::instance.get();
        const View* view = level ? level->currentView.get() : nullptr;
        // No open view answers -1, which cannot be mistaken for view 0.
        return std::to_string(view ? view->id : -1);
    });
    runner.AddQuery("complete", [](const Args&) -> Answer {
        const Level* level = Level::instance.get();
        // With no level this answers "false" instead of giving no answer, so a script can ask
        // before the level has loaded.
        return level && level->complete() ? "true" : "false";
    });
    runner.AddQuery("solved", [](const Args& args) -> Answer {
        // "solved N": the puzzle of view N of the current level is complete.
        const Level* level = Level::instance.get();
        const auto index = args.size() == 1 ? ParseIndex(args[0]) : std::nullopt;
        // Here a missing level or a bad number gives no answer, which keeps a malformed question
        // apart from an unsolved puzzle. N is a position in the views list: with three views, 0 to
        // 2 pass and 3 is refused.
        if (!level || !index || *index >= static_cast<int>(level->views.size()))
            return std::nullopt;
        // The cast gives null for an empty entry or a view that is not a puzzle, and both then
        // answer "false".
        const auto* puzzle = dynamic_cast<const Puzzle*>(level->views[static_cast<size_t>(*index)].get());
        return puzzle && puzzle->isComplete ? "true" : "false";
    });
    runner.AddQuery("lastCompleteLevel",
                    [](const Args&) -> Answer { return std::to_string(Model::lastCompleteLevel); });
    runner.AddQuery("chapter", [](const Args&) -> Answer {
        // The chapter being played or browsed, once its scene is loaded and set up; 0 before.
        const ChapterManager* manager = ChapterManager::instance.get();
        const int chapter = manager ? manager->currentChapter : 0;
        // currentChapter can be set before its chapter can be found; asking GetChapter as well
        // holds the answer at 0 until then.
        return std::to_string(ChapterManager::GetChapter(chapter) ? chapter : 0);
    });
    runner.AddQuery("fading", [](const Args&) -> Answer {
        const Flash* flash = Flash::instance.get();
        return flash && flash->active ? "true" : "false";
    });

    runner.AddTarget("hotspot", [](const std::string& argument, std::string* why) -> Point {
        const auto index = ParseIndex(argument);
        Level* level = CurrentLevel(why);
        if (!level)
            return std::nullopt;
        // An argument that is not a number takes the same path as an unknown id, so both are
        // reported as a missing hotspot.
        Interactable* hotspot = index ? level->GetInteractable(*index) : nullptr;
        if (!hotspot) {
            *why = "the level has no hotspot " + argument;
            return std::nullopt;
        }
        return OnScreen(hotspot->gameObject(), why);
    });
    runner.AddTarget("view", [](const std::string& argument, std::string* why) -> Point {
        const auto index = ParseIndex(argument);
        Level* level = CurrentLevel(why);
        if (!level)
            return std::nullopt;
        View* view = index ? level->GetView(*index) : nullptr;
        if (!view) {
            *why = "the level has no view " + argument;
            return std::nullopt;
        }
        // The pose camera is switched off while the view is closed; its place still counts.
        engine::Camera* camera = engine::Camera::main();
        // OnScreen would refuse a closed view as inactive, so the projection is done here from the
        // view's own position. The depth of -1 only fills the value when there is no camera; the
        // test below checks the camera first.
        const engine::Vec3 screen =
            camera ? camera->WorldToScreenPoint(view->transform()->position()) : engine::Vec3(0, 0, -1);
        if (!camera || screen.z <= camera->nearClipPlane) {
            *why = camera ? "behind the camera" : "no camera";
            return std::nullopt;
        }
        return engine::Vec2(screen);
    });
    runner.AddTarget("cid", [](const std::string& argument, std::string* why) -> Point {
        BaseComponent* component = FindComponent(argument);
        if (!component) {
            *why = "no active component with that id";
            return std::nullopt;
        }
        // OnScreen can still fail, for instance behind the camera, and then writes its own reason.
        return OnScreen(component->gameObject(), why);
    });
}
