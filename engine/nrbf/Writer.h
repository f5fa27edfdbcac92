#pragma once
// Writes one instance of a class whose members are primitives and primitive arrays, in exactly
// the records the reference .NET serializer uses for it: header, library, the class record with
// its primitive values and one reference per array, the arrays in member order, end.
#include "engine/nrbf/Types.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace nrbf {

struct FlatMember {
    std::string name;
    std::variant<Primitive, PrimitiveArray> value;
};

struct FlatClass {
    std::string libraryName;
    std::string className;
    std::vector<FlatMember> members;
};

// Throws std::invalid_argument for what no valid stream can hold: names that are not UTF-8,
// duplicate member names, array elements of another type than the array's, unsupported types,
// and characters that are not Unicode scalar values.
std::vector<std::uint8_t> Write(const FlatClass& object);

} // namespace nrbf
