#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A loaded scene: a named set of root objects.  Objects belong to exactly one scene and die with it.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Live scenes run their behaviours; a scene being assembled by the loader is not live yet.
    bool isLive() const { return live_; }
    bool isUnloading() const { return unloading_; }

    std::vector<GameObject*> GetRootGameObjects() const;
    // An object by path from the scene root ("Level1/Views/StoneView"), inactive ones included.
    GameObject* Find(std::string_view path) const;
    size_t objectCount() const { return objects_.size(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Engine;
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void SetLive();
    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);

    std::string name_;
    int buildIndex_;
    bool live_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_; // creation order
    std::vector<GameObject*> roots_;                   // sibling order of the roots
};

} // namespace engine
