/*
 * Answers lookups in a parsed stream: members by name, objects by id, and objects by the value
 * that refers to them. A lookup that fails at some step gives nullptr, and found pointers point
 * into the document's own storage.
 */
#include "engine/nrbf/Document.h"

namespace nrbf {

// Relies on values running parallel to memberNames, which the parser ensures by storing one value
// per member.
const Value* ClassObject::Member(std::string_view name) const {
    const auto& names = metadata->memberNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return &values[i];
    }
    return nullptr;
}

const Object* Document::Find(std::int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

const ClassObject* Document::ClassAt(std::int32_t id) const {
    const Object* object = Find(id);
    return object ? std::get_if<ClassObject>(object) : nullptr;
}

// Null and primitive values, unknown ids and objects of another kind all give nullptr alike.
template <class T> const T* Document::As(const Value& value) const {
    const auto* reference = std::get_if<Reference>(&value);
    if (!reference)
        return nullptr;
    const Object* object = Find(reference->id);
    return object ? std::get_if<T>(object) : nullptr;
}

const ClassObject* Document::ClassAt(const Value& value) const {
    return As<ClassObject>(value);
}
const PrimitiveArray* Document::ArrayAt(const Value& value) const {
    return As<PrimitiveArray>(value);
}
const std::string* Document::StringAt(const Value& value) const {
    return As<std::string>(value);
}

} // namespace nrbf
