/*
 * Builds scene objects and passes activation changes down the hierarchy. The scene owns each
 * created object and the object owns its components, while the parent and child links are plain
 * pointers. Attaching a behaviour, or switching an object on or off, ends in RefreshState on the
 * behaviours concerned. Destroy only queues work for the engine.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <cassert>

namespace engine {

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return Create(name, parent, std::make_unique<Transform>());
}

GameObject* GameObject::Create(const std::string& name, Transform* parent,
                               std::unique_ptr<Transform> transform) {
    Scene* scene = parent ? parent->gameObject()->scene() : Engine::current().scenes().activeScene();
    assert(scene && "no scene to create the object in");
    auto object = std::unique_ptr<GameObject>(new GameObject(name, scene, std::move(transform)));
    GameObject* raw = object.get();
    scene->Adopt(std::move(object));
    if (parent) {
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
    } else {
        scene->AddRoot(raw);
    }
    return raw;
}

// The raw pointer is taken before the body moves the transform away. The transform becomes the
// first component, so the destructor, which works from the back, frees it last.
GameObject::GameObject(std::string name, Scene* scene, std::unique_ptr<Transform> transform)
    : name_(std::move(name)), scene_(scene), transform_(transform.get()) {
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go in reverse order so that later ones may still see earlier ones.
    while (!components_.empty())
        components_.pop_back();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_)
            return false;
    return true;
}

bool GameObject::isLive() const {
    return scene_ && scene_->isLive() && !staging_;
}

// Setting the current value again triggers no refresh. A real change must reach the children too:
// their own flags stay the same, but activeInHierarchy may not.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    RefreshActivationRecursive();
}

// The owner and the list entry are set before RefreshState, because its callbacks may already use
// the object. Components that aren't behaviours are not registered with the engine.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        Engine::current().Register(b);
        b->RefreshState();
    }
}

void GameObject::RefreshActivation() {
    // Index loop: a callback may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get()))
            b->RefreshState();
}

void GameObject::RefreshActivationRecursive() {
    RefreshActivation();
    // A copy, since callbacks may add or move children during the walk.
    const std::vector<Transform*> children = transform_->children();
    for (Transform* child : children)
        child->gameObject()->RefreshActivationRecursive();
}

// Ownership moves object by object, as each scene holds a flat list. Release also drops the old
// root entry and Adopt makes no new one, so a caller moving a root must add it itself.
void GameObject::SetSceneRecursive(Scene* scene) {
    if (scene_ != scene) {
        if (scene_) {
            auto owned = scene_->Release(this);
            scene->Adopt(std::move(owned));
        }
        scene_ = scene;
    }
    for (Transform* child : transform_->children())
        child->gameObject()->SetSceneRecursive(scene);
}

void Destroy(GameObject* object) {
    if (object)
        Engine::current().QueueDestroy(object);
}

void Destroy(Component* component) {
    if (component)
        Engine::current().QueueDestroy(component);
}

} // namespace engine
