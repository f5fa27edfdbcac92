/*
 * Owns the loaded scenes and carries out load and unload requests, which wait in pending_ until
 * ProcessPending completes them in the order they were made. A load creates the scene, lets its
 * build entry fill it, tells the sceneLoaded listeners and then makes it live; an unload destroys
 * the target and reports its name. active_ and persistent_ are plain pointers into scenes_, so
 * DestroyScene repairs both when a scene goes. The build list has to be set before scenes can be
 * loaded by index or name.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cstdio>

namespace engine {

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() = default;

void SceneManager::SetBuildList(std::vector<SceneBuildEntry> entries) {
    buildList_ = std::move(entries);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    // A bad index gives an operation that is already finished and never queued, so callbacks added
    // to its completed list are not run; callers have to look at isDone and failed.
    if (buildIndex < 0 || buildIndex >= buildListSize()) {
        Log::Error("scene index " + std::to_string(buildIndex) + " is not in the build list");
        op->failed = true;
        op->isDone = true;
        return op;
    }
    pending_.push_back(Request{true, buildIndex, mode, nullptr, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    for (int i = 0; i < buildListSize(); ++i)
        if (buildList_[static_cast<size_t>(i)].name == name)
            return LoadSceneAsync(i, mode);
    // An unknown name goes through the index check as -1 and so yields the same failed operation.
    // Of two entries with one name, the first wins.
    return LoadSceneAsync(-1, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    for (auto& r : pending_)
        if (!r.load && r.target == scene)
            return r.op;
    auto op = std::make_shared<AsyncOperation>();
    // Compares addresses only, so a pointer to a scene that is already gone fails the operation
    // instead of being dereferenced.
    const bool known =
        std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
    if (!scene || !known || scene == persistent_) {
        op->failed = true;
        op->isDone = true;
        return op;
    }
    scene->unloading_ = true;
    pending_.push_back(Request{false, scene->buildIndex(), LoadSceneMode::Additive, scene, op});
    return op;
}

Scene* SceneManager::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, -1));
    Scene* scene = scenes_.back().get();
    scene->SetLive();
    if (!active_)
        active_ = scene;
    return scene;
}

Scene* SceneManager::GetSceneAt(int index) const {
    return index >= 0 && index < sceneCount() ? scenes_[static_cast<size_t>(index)].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    // Scenes from CreateScene and the persistent scene carry index -1, so a negative index must
    // match nothing.
    for (const auto& s : scenes_)
        if (s->buildIndex() == buildIndex && buildIndex >= 0)
            return s.get();
    return nullptr;
}

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene)
        active_ = scene;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    if (!persistent_) {
        scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
        persistent_ = scenes_.back().get();
        persistent_->SetLive();
    }
    // A child passed in takes its whole tree along, because it is the topmost ancestor that moves.
    Transform* root = object->transform()->root();
    root->gameObject()->SetSceneRecursive(persistent_);
    persistent_->AddRoot(root->gameObject());
}

void SceneManager::ProcessPending() {
    // Requests made while completing these wait for the next frame.
    std::vector<Request> requests;
    // The swap also keeps the loop below valid, since a callback may push to pending_ while the
    // requests are being walked.
    requests.swap(pending_);
    for (auto& r : requests) {
        if (r.load)
            CompleteLoad(r);
        else
            CompleteUnload(r);
        r.op->isDone = true;
        for (auto& cb : r.op->completed)
            cb(*r.op);
    }
}

void SceneManager::CompleteLoad(Request& r) {
    if (r.mode == LoadSceneMode::Single) {
        // Collected first because DestroyScene erases from scenes_, which would invalidate a loop
        // over it.
        std::vector<Scene*> others;
        for (const auto& s : scenes_)
            if (s.get() != persistent_)
                others.push_back(s.get());
        for (Scene* s : others)
            DestroyScene(s);
    }
    const SceneBuildEntry& entry = buildList_[static_cast<size_t>(r.buildIndex)];
    scenes_.push_back(std::make_unique<Scene>(entry.name, r.buildIndex));
    Scene* scene = scenes_.back().get();
    Scene* previousActive = active_;
    active_ = scene; // objects the builder creates without a parent land here
    const bool built = entry.build && entry.build(*scene);
    // With A active, an additive load of B leaves A active; in Single mode, or with nothing active
    // before, B takes over.
    active_ = previousActive ? previousActive : scene;
    if (r.mode == LoadSceneMode::Single || !previousActive)
        active_ = scene;
    if (!built) {
        Log::Error("scene \"" + entry.name + "\" could not be built");
        DestroyScene(scene);
        r.op->failed = true;
        return;
    }
    r.op->scene = scene;
    // Walks a copy so that a listener can add or remove listeners.
    for (auto& cb : std::vector(sceneLoaded))
        cb(scene, r.mode);
    scene->SetLive();
}

void SceneManager::CompleteUnload(Request& r) {
    const bool known =
        std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == r.target; });
    // A Single load earlier in the same batch may already have destroyed the target.
    if (!known) {
        r.op->failed = true;
        return;
    }
    const std::string name = r.target->name();
    DestroyScene(r.target);
    for (auto& cb : std::vector(sceneUnloaded))
        cb(name);
}

void SceneManager::DestroyScene(Scene* scene) {
    Engine& engine = Engine::current();
    for (GameObject* root : scene->GetRootGameObjects())
        engine.DestroyImmediate(root);
    // Objects created by OnDestroy handlers of the dying scene go with it.
    while (!scene->roots_.empty())
        engine.DestroyImmediate(scene->roots_.front());
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == scene; });
    if (it != scenes_.end())
        scenes_.erase(it);
    if (active_ == scene)
        active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    if (persistent_ == scene)
        persistent_ = nullptr;
    // The front scene may be the persistent one: with persistent and B left, active_ first lands
    // on persistent and then moves on to B.
    if (active_ == persistent_ && scenes_.size() > 1)
        for (const auto& s : scenes_)
            if (s.get() != persistent_) {
                active_ = s.get();
                break;
            }
}

// Pending requests are dropped without finishing their operations. Scenes go newest first, and
// back() is read afresh each time because DestroyScene erases the entry.
void SceneManager::UnloadEverything() {
    pending_.clear();
    while (!scenes_.empty())
        DestroyScene(scenes_.back().get());
}

} // namespace engine
