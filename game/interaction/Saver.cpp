/*
 * Copies one property of a scene object into a named store and back. Awake works the key out once
 * through the subclass's SetKey, and Save and Load use that kept key, so the reference and
 * identifier must be set before Awake runs. The type of the property picks the store's table, and
 * a missing reference makes both directions do nothing.
 */
#include "game/interaction/Saver.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/interaction/SaveData.h"

namespace {
// The type part of a key: a stable name of our own, never a compiler's type name.
std::string TypeNameOf(const engine::Component& component) {
    // An empty name would drop the type part from the key, so a fixed word takes its place.
    const std::string name = component.typeName();
    return name.empty() ? "Behaviour" : name;
}
} // namespace

void Saver::Awake() {
    key = SetKey();
}

SaveData& Saver::store() const {
    return SaveData::Named(saveData);
}

void Saver::Reflect(engine::FieldVisitor& v) {
    v.Field("uniqueIdentifier", uniqueIdentifier);
    v.Field("saveData", saveData);
}

// An object named Door with identifier 1 gives "DoorTransform1".
std::string PositionSaver::SetKey() {
    return (transformToSave ? transformToSave->gameObject()->name() : "") + "Transform" + uniqueIdentifier;
}
void PositionSaver::Save() {
    if (transformToSave)
        store().Save(key, transformToSave->position());
}
void PositionSaver::Load() {
    // Just a place to read into: it reaches the object only when the store held the key.
    engine::Vec3 position(0);
    if (transformToSave && store().Load(key, position))
        transformToSave->SetPosition(position);
}
void PositionSaver::Reflect(engine::FieldVisitor& v) {
    Saver::Reflect(v);
    v.Field("transformToSave", transformToSave);
}

// Builds the same key as a PositionSaver with the same object and identifier. They do not clash,
// because vectors and quaternions sit in separate tables.
std::string RotationSaver::SetKey() {
    return (transformToSave ? transformToSave->gameObject()->name() : "") + "Transform" + uniqueIdentifier;
}
void RotationSaver::Save() {
    if (transformToSave)
        store().Save(key, transformToSave->rotation());
}
void RotationSaver::Load() {
    engine::Quat rotation(1, 0, 0, 0);
    if (transformToSave && store().Load(key, rotation))
        transformToSave->SetRotation(rotation);
}
void RotationSaver::Reflect(engine::FieldVisitor& v) {
    Saver::Reflect(v);
    v.Field("transformToSave", transformToSave);
}

std::string BehaviourEnableStateSaver::SetKey() {
    return behaviourToSave
               ? behaviourToSave->gameObject()->name() + TypeNameOf(*behaviourToSave) + uniqueIdentifier
               : uniqueIdentifier;
}
void BehaviourEnableStateSaver::Save() {
    if (behaviourToSave)
        store().Save(key, behaviourToSave->enabled());
}
void BehaviourEnableStateSaver::Load() {
    bool enabledState = false;
    if (behaviourToSave && store().Load(key, enabledState))
        behaviourToSave->SetEnabled(enabledState);
}
void BehaviourEnableStateSaver::Reflect(engine::FieldVisitor& v) {
    Saver::Reflect(v);
    v.Field("behaviourToSave", behaviourToSave);
}

// Activity and enable states share the bool table, so the middle part has to tell them apart:
// "DoorGameObject1" here, "DoorPositionSaver1" for a component of that type.
std::string ObjectActivitySaver::SetKey() {
    return (objectToSave ? objectToSave->name() : "") + "GameObject" + uniqueIdentifier;
}
void ObjectActivitySaver::Save() {
    if (objectToSave)
        store().Save(key, objectToSave->activeSelf());
}
void ObjectActivitySaver::Load() {
    bool active = false;
    if (objectToSave && store().Load(key, active))
        objectToSave->SetActive(active);
}
void ObjectActivitySaver::Reflect(engine::FieldVisitor& v) {
    Saver::Reflect(v);
    v.Field("objectToSave", objectToSave);
}
