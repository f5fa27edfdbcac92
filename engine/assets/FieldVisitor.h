/*
 * Connects components with whatever reads or writes their fields: Reflect names each field, and
 * the visitor decides what happens to its value. Plain kinds go straight to pure virtual
 * functions. Templates can't be virtual, so enumerations, references, records and lists are first
 * turned into an int or into callbacks, then passed to the protected hooks. Those callbacks
 * capture the field by reference, so the component must stay alive and in place for as long as a
 * visitor keeps them.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

// Visits the editable fields of a component by name.  Components list their fields once in
// Reflect(FieldVisitor&); the scene loader, the checker and tools are visitors.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, Vec2& value) = 0;
    virtual void Field(const char* name, Vec3& value) = 0;
    virtual void Field(const char* name, Vec4& value) = 0;
    virtual void Field(const char* name, std::vector<int>& value) = 0;
    virtual void Field(const char* name, std::vector<float>& value) = 0;
    virtual void Field(const char* name, std::vector<std::string>& value) = 0;
    virtual void Field(const char* name, std::vector<Vec3>& value) = 0;

    // Enumerations are stored by their names.
    template <class E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& value, std::initializer_list<const char*> names) {
        // The value of the enumerator doubles as its position in names, so enumerators must count
        // up from 0 without gaps, in the order of the names. With names {"Off", "On"}, a visitor
        // that sets index to 1 stores the enumerator of value 1.
        int index = static_cast<int>(value);
        EnumField(name, index, std::vector<const char*>(names));
        value = static_cast<E>(index);
    }

    // A weak reference to an object or component, resolved after the whole scene exists.
    template <class T> void Field(const char* name, Ref<T>& ref) {
        // A visitor may keep this callback and run it long after Field has returned.
        RefField(name, [&ref](Object* target) { return AssignRef(ref, target); });
    }
    template <class T> void Field(const char* name, std::vector<Ref<T>>& refs) {
        // The visitor must call resize before assigning, since refs[i] is not range-checked.
        // Looking the element up by index at each call keeps the callback valid even if the vector
        // has moved its storage since.
        RefListField(
            name, [&refs](size_t n) { refs.resize(n); },
            [&refs](size_t i, Object* target) { return AssignRef(refs[i], target); });
    }

    // A nested record with a Reflect(FieldVisitor&) of its own, and lists of them.
    template <class S> void Struct(const char* name, S& value) {
        StructField(name, [&value](FieldVisitor& v) { value.Reflect(v); });
    }
    template <class S> void List(const char* name, std::vector<S>& list) {
        // The size callback lets a visitor walk the existing records without changing the list.
        StructListField(
            name, [&list](size_t n) { list.resize(n); }, [&list]() { return list.size(); },
            [&list](size_t i, FieldVisitor& v) { list[i].Reflect(v); });
    }

    // Tries target itself, then its object's transform, then its object's components.
    template <class T> static bool AssignRef(Ref<T>& ref, Object* target) {
        // Clearing the reference counts as success; false is kept for a target of the wrong type.
        if (!target) {
            ref.Reset();
            return true;
        }
        if (auto* t = dynamic_cast<T*>(target)) {
            ref.Reset(t);
            return true;
        }
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            // The first component that fits wins, so the order of components decides between
            // several.
            for (const auto& c : go->components())
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    ref.Reset(t);
                    return true;
                }
        }
        // The opposite case: a component given to a field that holds a game object yields its
        // owner. The constexpr test drops the assignment for other types, where a GameObject
        // pointer would not convert and the template would not compile.
        if (auto* c = dynamic_cast<Component*>(target))
            if constexpr (std::is_base_of_v<T, GameObject>)
                if (c->gameObject()) {
                    ref.Reset(c->gameObject());
                    return true;
                }
        return false;
    }

protected:
    using Assign = std::function<bool(Object*)>;
    // On entry index holds the field's present value; a visitor that leaves it alone keeps the
    // field unchanged.
    virtual void EnumField(const char* name, int& index, const std::vector<const char*>& names) = 0;
    virtual void RefField(const char* name, Assign assign) = 0;
    virtual void RefListField(const char* name, std::function<void(size_t)> resize,
                              std::function<bool(size_t, Object*)> assign) = 0;
    virtual void StructField(const char* name, std::function<void(FieldVisitor&)> reflect) = 0;
    virtual void StructListField(const char* name, std::function<void(size_t)> resize,
                                 std::function<size_t()> size,
                                 std::function<void(size_t, FieldVisitor&)> reflect) = 0;
};

} // namespace engine
