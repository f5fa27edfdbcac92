/*
 * Holds a scene's objects in one flat owning list, with a second list of plain pointers to the
 * roots. Adopt and Release move ownership in and out, and SetLive activates what was assembled
 * beforehand.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    return roots_;
}

// "A/B/C" looks for a root named A and asks its transform for "B/C". If that fails, later roots
// with the same name are tried.
GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name() != first)
            continue;
        if (slash == std::string_view::npos)
            return root;
        if (Transform* t = root->transform()->Find(path.substr(slash + 1)))
            return t->gameObject();
    }
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

// Returns null if this scene doesn't own the object; the root entry goes either way.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    RemoveRoot(object);
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it == objects_.end())
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::SetLive() {
    live_ = true;
    // Creation order is parent before child, so every Awake sees its parents already awake.
    const size_t count = objects_.size();
    // Callbacks may create objects and reallocate objects_, so the walk uses a copy, which leaves
    // the newcomers out.
    std::vector<GameObject*> snapshot;
    snapshot.reserve(count);
    for (const auto& o : objects_)
        snapshot.push_back(o.get());
    for (GameObject* o : snapshot)
        o->RefreshActivation();
}

void Scene::AddRoot(GameObject* object) {
    if (std::find(roots_.begin(), roots_.end(), object) == roots_.end())
        roots_.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) {
    std::erase(roots_, object);
}

} // namespace engine
