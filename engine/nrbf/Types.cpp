/*
 * Ties the alternative a Primitive holds to its code in the stream, and tells which codes the
 * codec handles. TypeOf visits the variant and looks the alternative's C++ type up in a
 * compile-time table.
 */
#include "engine/nrbf/Types.h"

namespace nrbf {
namespace {

// Int32 is the fallback, so std::int32_t has no specialization; a new alternative in Primitive
// needs its own, or it is reported as Int32.
template <class T> constexpr PrimitiveType kTypeOf = PrimitiveType::Int32;
template <> constexpr PrimitiveType kTypeOf<bool> = PrimitiveType::Boolean;
template <> constexpr PrimitiveType kTypeOf<std::uint8_t> = PrimitiveType::Byte;
template <> constexpr PrimitiveType kTypeOf<std::int8_t> = PrimitiveType::SByte;
template <> constexpr PrimitiveType kTypeOf<char32_t> = PrimitiveType::Char;
template <> constexpr PrimitiveType kTypeOf<std::int16_t> = PrimitiveType::Int16;
template <> constexpr PrimitiveType kTypeOf<std::uint16_t> = PrimitiveType::UInt16;
template <> constexpr PrimitiveType kTypeOf<std::uint32_t> = PrimitiveType::UInt32;
template <> constexpr PrimitiveType kTypeOf<std::int64_t> = PrimitiveType::Int64;
template <> constexpr PrimitiveType kTypeOf<std::uint64_t> = PrimitiveType::UInt64;
template <> constexpr PrimitiveType kTypeOf<float> = PrimitiveType::Single;
template <> constexpr PrimitiveType kTypeOf<double> = PrimitiveType::Double;

} // namespace

PrimitiveType TypeOf(const Primitive& value) {
    // Taking v by value makes decltype(v) the bare type; a const reference would match no
    // specialization and yield Int32.
    return std::visit([](auto v) { return kTypeOf<decltype(v)>; }, value);
}

bool IsSupported(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::Char:
    case PrimitiveType::Double:
    case PrimitiveType::Int16:
    case PrimitiveType::Int32:
    case PrimitiveType::Int64:
    case PrimitiveType::SByte:
    case PrimitiveType::Single:
    case PrimitiveType::UInt16:
    case PrimitiveType::UInt32:
    case PrimitiveType::UInt64:
        return true;
    case PrimitiveType::Decimal:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return false;
    }
    // Reached by a byte cast to the enum that names no enumerator, such as 4.
    return false;
}

} // namespace nrbf
