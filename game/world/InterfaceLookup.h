#pragma once

#include "engine/core/GameObject.h"

// The first component of an object that implements the interface I (subsystems that other
// modules build are reached through small interfaces on the objects the scene names).
template <class I> I* FindInterface(const engine::GameObject* object) {
    if (!object)
        return nullptr;
    for (const auto& component : object->components())
        if (auto* found = dynamic_cast<I*>(component.get()))
            return found;
    return nullptr;
}
