/*
 * Holds the enabled canvases and brings them up to date through a hook that runs after LateUpdate.
 * Refresh asks Roots for the screen canvases, fits and lays out each one, then lays out the world
 * canvases without fitting them. Roots filters and sorts anew on each call, so changes of parent,
 * sort order or render mode need no notice to the registry.
 */
#include "engine/ui/CanvasRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// Where a canvas sits among all loaded objects: its scene's place, then the sibling indices from
// the scene root down to it.
std::vector<int> HierarchyKey(const Canvas& canvas, const SceneManager& scenes) {
    std::vector<int> key;
    // Indices are gathered from the canvas upwards and reversed at the end: child 1 of root object
    // 3 in scene 0 gives {0, 3, 1}, which sorts before {0, 4}.
    for (const Transform* t = canvas.transform(); t; t = t->parent())
        key.push_back(t->GetSiblingIndex());
    int sceneIndex = 0;
    // A scene that is not in the list leaves the index at sceneCount, which sorts after every
    // listed scene.
    while (sceneIndex < scenes.sceneCount() && scenes.GetSceneAt(sceneIndex) != canvas.gameObject()->scene())
        ++sceneIndex;
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

} // namespace

CanvasRegistry::CanvasRegistry(Engine& engine)
    : engine_(engine), hook_(engine.AddHook(Engine::Phase::AfterLateUpdate, [this] { Refresh(); })) {}

CanvasRegistry::~CanvasRegistry() {
    // The hook's callback captures this, so it must not outlive the registry.
    engine_.RemoveHook(hook_);
}

void CanvasRegistry::Add(Canvas* canvas) {
    // Adding a canvas twice keeps one entry, so it is not laid out twice in a refresh.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void CanvasRegistry::Remove(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

std::vector<Canvas*> CanvasRegistry::SortedRoots() const {
    return Roots(false);
}

std::vector<Canvas*> CanvasRegistry::WorldRoots() const {
    return Roots(true);
}

std::vector<Canvas*> CanvasRegistry::Roots(bool inWorld) const {
    struct Entry {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Entry> roots;
    for (Canvas* c : canvases_)
        if (c->isRootCanvas() && c->rectTransform() && c->inWorld() == inWorld)
            roots.push_back({c, HierarchyKey(*c, engine_.scenes())});
    std::sort(roots.begin(), roots.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortOrder != b.canvas->sortOrder)
            return a.canvas->sortOrder < b.canvas->sortOrder;
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    out.reserve(roots.size());
    for (const Entry& e : roots)
        out.push_back(e.canvas);
    return out;
}

void CanvasRegistry::Refresh() {
    const Vec2 screen(Screen::width(), Screen::height());
    for (Canvas* canvas : SortedRoots()) {
        // Fitting comes before layout, because the layout works from the canvas size set here.
        canvas->FitScreen(screen);
        RunLayout(*canvas->rectTransform());
    }
    for (Canvas* canvas : WorldRoots())
        RunLayout(*canvas->rectTransform());
}

} // namespace engine
