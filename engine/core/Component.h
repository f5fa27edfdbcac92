#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;

// Something attached to a game object.  Plain components hold data; Behaviour adds the lifecycle.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    // Editable fields, by name, for scene files and tools.  Subclasses call their base first.
    virtual void Reflect(FieldVisitor&) {}
    // The registered type name ("BoxCollider"); empty for unregistered types.
    virtual const char* typeName() const { return ""; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool destroyPending_ = false;
};

} // namespace engine
