/*
 * Appends the records of a binary object stream to one growing byte vector, without checking that
 * they form a valid stream. Methods return the builder, so a test chains calls in the order the
 * records should appear and then hands over bytes. The member helpers pair a name with its type
 * codes for Class, which writes a layout but no values; the caller appends those next, in member
 * order. Ids are plain numbers that the caller must keep consistent, or break on purpose.
 */
#pragma once
// Builds record streams byte by byte, for shapes the reference serializer never writes.
#include "engine/nrbf/Types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nrbf::testing {

// primitiveType reaches the stream only when binaryType is 0 or 7; for other kinds Class leaves it
// out, so its default of 0 is never written.
struct MemberSpec {
    std::string name;
    std::uint8_t binaryType;
    std::uint8_t primitiveType = 0; // for primitives and primitive arrays
};

inline MemberSpec Bool(std::string name) {
    return {std::move(name), 0, 1};
}
inline MemberSpec Int(std::string name) {
    return {std::move(name), 0, 8};
}
inline MemberSpec IntArray(std::string name) {
    return {std::move(name), 7, 8};
}
inline MemberSpec AnyObject(std::string name) {
    return {std::move(name), 2};
}
inline MemberSpec Text(std::string name) {
    return {std::move(name), 1};
}

class StreamBuilder {
public:
    std::vector<std::uint8_t> bytes;

    StreamBuilder& U8(std::uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    StreamBuilder& Raw(std::initializer_list<std::uint8_t> raw) {
        bytes.insert(bytes.end(), raw);
        return *this;
    }
    StreamBuilder& I32(std::int32_t value) {
        // Shifting the unsigned copy puts the lowest byte first and keeps negative values well
        // defined: -1 becomes FF FF FF FF.
        auto u = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i, u >>= 8)
            U8(static_cast<std::uint8_t>(u));
        return *this;
    }
    // A length-prefixed string.
    StreamBuilder& Str(std::string_view text) {
        // The length counts bytes, not characters, and goes out seven bits at a time, lowest
        // first, with 0x80 set while more follow. For 300 that is AC 02. The do-while makes an
        // empty text still write its single 0 byte.
        std::size_t length = text.size();
        do {
            U8(static_cast<std::uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
            length >>= 7;
        } while (length);
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }

    StreamBuilder& Header(std::int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    StreamBuilder& Library(std::int32_t id, std::string_view name = "Lib") {
        return U8(12).I32(id).Str(name);
    }
    // A class record up to its first member value.
    StreamBuilder& Class(std::int32_t id, std::string_view name, const std::vector<MemberSpec>& members,
                         std::int32_t libraryId = 2) {
        // Names, type codes and primitive codes are three separate runs, not one group per member.
        // Bool, Text, Int gives three names, then 0 1 0, then 1 8, with nothing for Text in the
        // last run.
        U8(5).I32(id).Str(name).I32(static_cast<std::int32_t>(members.size()));
        for (const auto& m : members)
            Str(m.name);
        for (const auto& m : members)
            U8(m.binaryType);
        for (const auto& m : members) {
            if (m.binaryType == 0 || m.binaryType == 7)
                U8(m.primitiveType);
        }
        return I32(libraryId);
    }
    StreamBuilder& ClassWithId(std::int32_t id, std::int32_t metadataId) {
        return U8(1).I32(id).I32(metadataId);
    }
    StreamBuilder& Ref(std::int32_t id) { return U8(9).I32(id); }
    StreamBuilder& Null() { return U8(10); }
    StreamBuilder& Nulls(std::uint8_t count) { return U8(13).U8(count); }
    StreamBuilder& String(std::int32_t id, std::string_view text) { return U8(6).I32(id).Str(text); }
    StreamBuilder& Ints(std::int32_t id, const std::vector<std::int32_t>& values) {
        U8(15).I32(id).I32(static_cast<std::int32_t>(values.size())).U8(8);
        for (auto v : values)
            I32(v);
        return *this;
    }
    StreamBuilder& End() { return U8(11); }
};

} // namespace nrbf::testing
