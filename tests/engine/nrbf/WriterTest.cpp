/*
 * Tests the writer by feeding its output to the reader, and by giving it objects it has to refuse.
 * The first test sends one object with many member kinds through Write and Read and compares the
 * result member by member with the source. The second gives Write a table of objects with one
 * defect each and expects std::invalid_argument.
 */
#include "engine/nrbf/Writer.h"

#include "engine/nrbf/Reader.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace nrbf {
namespace {

PrimitiveArray ArrayOf(PrimitiveType type, std::vector<Primitive> elements) {
    return {type, std::move(elements)};
}

TEST(NrbfWriter, EveryPrimitiveAndArrayTypeReadsBackUnchanged) {
    // The integers sit at the ends of their ranges, where a wrong width or sign would show. The
    // Char members and the chars array mix characters of one, three and four UTF-8 bytes, so a
    // fixed character width would fail.
    FlatClass sample{"Some.Library, Version=2.0.0.0",
                     "Sample",
                     {
                         {"b", true},
                         {"u8", std::uint8_t{255}},
                         {"i8", std::int8_t{-128}},
                         {"c1", U'z'},
                         {"c4", U'\U0001F600'},
                         {"i16", std::int16_t{-32768}},
                         {"u16", std::uint16_t{65535}},
                         {"i32", std::numeric_limits<std::int32_t>::min()},
                         {"u32", std::numeric_limits<std::uint32_t>::max()},
                         {"i64", std::numeric_limits<std::int64_t>::min()},
                         {"u64", std::numeric_limits<std::uint64_t>::max()},
                         {"f", -0.0f},
                         {"d", std::numeric_limits<double>::infinity()},
                         {"ints", ArrayOf(PrimitiveType::Int32, {1, -1, 0x7FFFFFFF})},
                         {"empty", ArrayOf(PrimitiveType::Double, {})},
                         {"chars", ArrayOf(PrimitiveType::Char, {U'a', U'\u20ac', U'\U0001F600'})},
                         {"flags", ArrayOf(PrimitiveType::Boolean, {false, true})},
                     }};
    ReadResult read = Read(Write(sample));
    ASSERT_TRUE(read.document) << read.error;
    const Document& doc = *read.document;
    const ClassObject& root = *doc.Root();
    EXPECT_EQ(root.Name(), "Sample");
    EXPECT_EQ(root.metadata->libraryName, sample.libraryName);
    // The loop indexes the read values by the source's positions, so a differing count has to stop
    // the test here.
    ASSERT_EQ(root.values.size(), sample.members.size());
    for (std::size_t i = 0; i < sample.members.size(); ++i) {
        const FlatMember& member = sample.members[i];
        EXPECT_EQ(root.metadata->memberNames[i], member.name);
        if (const auto* primitive = std::get_if<Primitive>(&member.value)) {
            EXPECT_EQ(root.values[i], Value(*primitive)) << member.name;
        } else {
            // An array is not compared in the member slot itself; the document resolves the slot's
            // value to the array, and null means it found none. Comparing the element type matters
            // for the empty array, which has no elements to reveal it.
            const PrimitiveArray* array = doc.ArrayAt(root.values[i]);
            ASSERT_NE(array, nullptr) << member.name;
            EXPECT_EQ(array->elementType, std::get<PrimitiveArray>(member.value).elementType);
            EXPECT_EQ(array->elements, std::get<PrimitiveArray>(member.value).elements) << member.name;
        }
    }
    // Negative zero compares equal to positive zero, so the loop above would accept a lost sign;
    // signbit tells them apart.
    EXPECT_TRUE(std::signbit(std::get<float>(std::get<Primitive>(*root.Member("f")))));
}

TEST(NrbfWriter, RefusesWhatNoValidStreamCanHold) {
    struct Case {
        const char* name;
        FlatClass object;
    };
    // The Decimal array is empty, so the refusal must come from the array type and not from an
    // element. 0xD800 is the first surrogate and 0x110000 is one past the last code point. The
    // byte FF never occurs in UTF-8, and C3 starts a two-byte sequence that ends too early.
    const Case cases[] = {
        {"duplicate member", {"L", "C", {{"n", 1}, {"n", 2}}}},
        {"element of another type", {"L", "C", {{"a", ArrayOf(PrimitiveType::Int32, {1, std::int64_t{2}})}}}},
        {"unsupported array type", {"L", "C", {{"a", ArrayOf(PrimitiveType::Decimal, {})}}}},
        {"surrogate Char", {"L", "C", {{"c", char32_t{0xD800}}}}},
        {"Char above U+10FFFF", {"L", "C", {{"c", char32_t{0x110000}}}}},
        {"name not UTF-8", {"L", "C", {{"\xFF", 1}}}},
        {"library not UTF-8", {"\xC3", "C", {}}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Write(c.object), std::invalid_argument) << c.name;
}

} // namespace
} // namespace nrbf
