#pragma once
// The record, member and primitive codes of the .NET binary serialization format, and the
// primitive values it carries.
#include <cstdint>
#include <variant>
#include <vector>

namespace nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a class member's value is stored: raw bytes for Primitive, a record for everything else.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Decimal, TimeSpan and DateTime are valid codes but are not part of what this codec reads.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// One primitive value; the alternative tells its type (see TypeOf).
using Primitive = std::variant<bool, std::uint8_t, std::int8_t, char32_t, std::int16_t, std::uint16_t,
                               std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double>;

PrimitiveType TypeOf(const Primitive& value);

// True for the primitive types this codec reads and writes.
bool IsSupported(PrimitiveType type);

// A one-dimensional array of one primitive type; every element holds that type.
struct PrimitiveArray {
    PrimitiveType elementType = PrimitiveType::Int32;
    std::vector<Primitive> elements;
};

} // namespace nrbf
