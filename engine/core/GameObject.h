#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class Behaviour;

// A node of the scene graph: a name, an active flag, a layer and tag, a transform and components.
// Created through Scene::CreateObject or GameObject::Create; destroyed with Destroy (deferred to
// the end of the frame).
class GameObject final : public Object {
public:
    // A new object in the active scene (or under parent, in the parent's scene).
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // The same, with a transform subclass (a RectTransform for UI objects).
    static GameObject* Create(const std::string& name, Transform* parent,
                              std::unique_ptr<Transform> transform);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    int layer = 0;
    std::string tag;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_)
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_)
                out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* g = this; g;
             g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
            if (auto* t = g->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool isDestroyPending() const { return destroyPending_; }
    // True once the object takes part in the frame loop (its scene is live and it is not being
    // assembled by the scene loader or the instantiator).
    bool isLive() const;

private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class Transform;
    friend class ObjectBuilder;
    GameObject(std::string name, Scene* scene, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActivation();
    void RefreshActivationRecursive();
    void SetSceneRecursive(Scene* scene);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (auto* t : GetComponents<T>())
            out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    Scene* scene_;
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool staging_ = false;
};

// Schedules the destruction of an object (with its children) or a component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);

} // namespace engine
