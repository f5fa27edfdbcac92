#pragma once
// What the reader makes of a stream: every object by id, with class members by name.  Values that
// are objects (strings, arrays, other class instances) are references by id, resolved here.
#include "engine/nrbf/Types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace nrbf {

struct Null {
    bool operator==(const Null&) const = default;
};
struct Reference {
    std::int32_t id = 0;
    bool operator==(const Reference&) const = default;
};
// A member's value: a raw primitive, a null, or a reference to an object of the document.
using Value = std::variant<Null, Primitive, Reference>;

// The declared kind of one member; `primitive` matters for Primitive and PrimitiveArray only.
struct MemberType {
    BinaryType binary = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;
};

// Shared by every instance of a class in the stream, so reusing it costs no copies.
struct ClassMetadata {
    std::string name;
    std::string libraryName; // empty for system classes
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

struct ClassObject {
    std::shared_ptr<const ClassMetadata> metadata;
    std::vector<Value> values; // in member order

    const std::string& Name() const { return metadata->name; }
    // The value of the member with that name, or nullptr when the class has no such member.
    const Value* Member(std::string_view name) const;
};

using Object = std::variant<ClassObject, PrimitiveArray, std::string>;

class Document {
public:
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, Object> objects;

    const ClassObject* Root() const { return ClassAt(rootId); }
    const Object* Find(std::int32_t id) const;
    const ClassObject* ClassAt(std::int32_t id) const;

    // The object a value refers to, when it is a reference to an object of that kind.
    const ClassObject* ClassAt(const Value& value) const;
    const PrimitiveArray* ArrayAt(const Value& value) const;
    const std::string* StringAt(const Value& value) const;

private:
    template <class T> const T* As(const Value& value) const;
};

} // namespace nrbf
