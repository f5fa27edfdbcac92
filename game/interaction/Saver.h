#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Transform;
}
class SaveData;

// Writes one property of one scene object into a SaveData store under a key worked out at
// creation (object name + the saved thing's type name + uniqueIdentifier), and reads it back.
// Nothing in the game triggers them; they are there for scenes that want to.
class Saver : public engine::Behaviour {
public:
    std::string uniqueIdentifier;
    std::string saveData; // the store's name
    std::string key;

    virtual std::string SetKey() = 0;
    virtual void Save() = 0;
    // Applies the stored value; leaves the object as it is when nothing was stored.
    virtual void Load() = 0;

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;

protected:
    SaveData& store() const;
};

class PositionSaver : public Saver {
public:
    engine::Ref<engine::Transform> transformToSave;
    std::string SetKey() override;
    void Save() override;
    void Load() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "PositionSaver"; }
};

class RotationSaver : public Saver {
public:
    engine::Ref<engine::Transform> transformToSave;
    std::string SetKey() override;
    void Save() override;
    void Load() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "RotationSaver"; }
};

class BehaviourEnableStateSaver : public Saver {
public:
    engine::Ref<engine::Behaviour> behaviourToSave;
    std::string SetKey() override;
    void Save() override;
    void Load() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "BehaviourEnableStateSaver"; }
};

class ObjectActivitySaver : public Saver {
public:
    engine::Ref<engine::GameObject> objectToSave;
    std::string SetKey() override;
    void Save() override;
    void Load() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ObjectActivitySaver"; }
};
