#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace detail {
inline engine::GameObject* ObjectOfPart(engine::GameObject* object) {
    return object;
}
inline engine::GameObject* ObjectOfPart(engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}
} // namespace detail

// Fills an empty reference with the first T on `holder`'s object or below it: a button's own
// press effect, caption or localiser, when the prefab names only the button.
template <class T, class H> void FillFromPart(engine::Ref<T>& field, const engine::Ref<H>& holder) {
    if (field || !holder)
        return;
    if (engine::GameObject* object = detail::ObjectOfPart(holder.get()))
        field = object->template GetComponentInChildren<T>(true);
}

// The object a part sits on; null for an empty reference.
template <class C> engine::GameObject* ObjectOf(const engine::Ref<C>& ref) {
    return ref ? ref->gameObject() : nullptr;
}

// Switches an optional part on or off.
inline void SetActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}
