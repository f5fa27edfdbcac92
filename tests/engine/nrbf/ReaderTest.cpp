/*
 * Checks that Read turns serialized object streams into a Document and refuses malformed ones with
 * a reason. One test reads a fixture file; the others compose their bytes with StreamBuilder,
 * record by record, so that a single rule can be kept or broken. Results are examined from the
 * root object outward: a member holds a primitive, a null, or something that StringAt, ArrayAt or
 * ClassAt finds in the document. A refused stream leaves ReadResult without a document and with an
 * error text.
 */
#include "engine/nrbf/Reader.h"

#include "tests/engine/nrbf/StreamBuilder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace nrbf {
namespace {

using testing::StreamBuilder;

// Opened in binary mode so that no platform translates line ends inside the data. A file that
// cannot be opened gives an empty vector, which Read refuses, so a wrong path shows up as a failed
// read.
std::vector<std::uint8_t> Fixture(const std::string& name) {
    std::ifstream in(std::string(TM_SOURCE_DIR) + "/tests/engine/nrbf/fixtures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Uses EXPECT because GoogleTest's ASSERT macros return without a value and cannot stand in a
// function that returns one. After a failure the caller gets an empty Document, and the reader's
// error is in the test output.
Document MustRead(const std::vector<std::uint8_t>& bytes) {
    ReadResult result = Read(bytes);
    EXPECT_TRUE(result.document) << result.error;
    return result.document ? std::move(*result.document) : Document{};
}

// Unwraps two variants in turn: the member's Value must hold a Primitive, and that must hold
// exactly T. A number of another width or sign is a failure and is not converted. Each failure is
// reported with the member's name and yields T{}, so the calling test goes on to its other
// members.
template <class T> T PrimitiveOf(const ClassObject& object, std::string_view member) {
    const Value* value = object.Member(member);
    EXPECT_NE(value, nullptr) << member;
    if (!value)
        return T{};
    const auto* primitive = std::get_if<Primitive>(value);
    EXPECT_NE(primitive, nullptr) << member;
    if (!primitive)
        return T{};
    EXPECT_TRUE(std::holds_alternative<T>(*primitive)) << member;
    return std::holds_alternative<T>(*primitive) ? std::get<T>(*primitive) : T{};
}

TEST(NrbfReader, ReadsEveryPrimitiveTheReferenceSerializerWrote) {
    Document doc = MustRead(Fixture("primitives.dat"));
    const ClassObject* root = doc.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Sample");
    EXPECT_EQ(root->metadata->libraryName,
              "ThoughtMazeLegacy, Version=1.4.2.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(PrimitiveOf<bool>(*root, "flag"), true);
    // The integers are chosen to betray a wrong width or sign. 200 read as a signed byte would be
    // -56, 4000000000 does not fit a signed 32-bit number, and 18000000000000000000 does not fit a
    // signed 64-bit one.
    EXPECT_EQ(PrimitiveOf<std::uint8_t>(*root, "u8"), 200);
    EXPECT_EQ(PrimitiveOf<std::int8_t>(*root, "i8"), -5);
    // This letter takes two bytes in UTF-8, so a reader that took one byte per Char would also
    // misplace every member after it.
    EXPECT_EQ(PrimitiveOf<char32_t>(*root, "letter"), U'\u00e9');
    EXPECT_EQ(PrimitiveOf<std::int16_t>(*root, "i16"), -30000);
    EXPECT_EQ(PrimitiveOf<std::uint16_t>(*root, "u16"), 60000);
    EXPECT_EQ(PrimitiveOf<std::int32_t>(*root, "i32"), -2000000000);
    EXPECT_EQ(PrimitiveOf<std::uint32_t>(*root, "u32"), 4000000000u);
    EXPECT_EQ(PrimitiveOf<std::int64_t>(*root, "i64"), -9000000000000000000LL);
    EXPECT_EQ(PrimitiveOf<std::uint64_t>(*root, "u64"), 18000000000000000000ULL);
    EXPECT_EQ(PrimitiveOf<float>(*root, "f32"), 1.5f);
    EXPECT_EQ(PrimitiveOf<double>(*root, "f64"), -0.1);

    const std::string* text = doc.StringAt(*root->Member("text"));
    ASSERT_NE(text, nullptr);
    // Mixes characters of one, two and three UTF-8 bytes, where a length counted in characters
    // would differ from one counted in bytes.
    EXPECT_EQ(*text, "Gr\u00fc\u00dfe \u20ac");
    EXPECT_TRUE(std::holds_alternative<Null>(*root->Member("none")));

    const PrimitiveArray* bytes = doc.ArrayAt(*root->Member("bytes"));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->elementType, PrimitiveType::Byte);
    // Comparing variants checks the type as well as the value, so the elements must be bytes and
    // not merely equal numbers.
    EXPECT_EQ(bytes->elements,
              (std::vector<Primitive>{std::uint8_t{0}, std::uint8_t{127}, std::uint8_t{255}}));
    const PrimitiveArray* reals = doc.ArrayAt(*root->Member("reals"));
    ASSERT_NE(reals, nullptr);
    EXPECT_EQ(reals->elements, (std::vector<Primitive>{0.5, -2.25}));
    const PrimitiveArray* letters = doc.ArrayAt(*root->Member("letters"));
    ASSERT_NE(letters, nullptr);
    EXPECT_EQ(letters->elements, (std::vector<Primitive>{U'a', U'\u00e9', U'\u20ac'}));
}

TEST(NrbfReader, ResolvesReferencesForwardAndBackward) {
    // Array 5 stands before the class that refers to it and array 7 after it. When Ref(7) is read
    // its target does not exist yet, so the reader cannot judge a reference before it has seen the
    // later records.
    auto bytes = StreamBuilder()
                     .Header()
                     .Library(2)
                     .Ints(5, {1, 2})
                     .Class(1, "C", {testing::IntArray("before"), testing::IntArray("after")})
                     .Ref(5)
                     .Ref(7)
                     .Ints(7, {3})
                     .End()
                     .bytes;
    Document doc = MustRead(bytes);
    const ClassObject& root = *doc.Root();
    ASSERT_NE(doc.ArrayAt(*root.Member("before")), nullptr);
    ASSERT_NE(doc.ArrayAt(*root.Member("after")), nullptr);
    EXPECT_EQ(doc.ArrayAt(*root.Member("before"))->elements, (std::vector<Primitive>{1, 2}));
    EXPECT_EQ(doc.ArrayAt(*root.Member("after"))->elements, (std::vector<Primitive>{3}));
}

TEST(NrbfReader, LaterInstancesReuseClassMetadataById) {
    // ClassWithId(3, 1) starts object 3 with the class layout of object 1. No names or types are
    // repeated, so the values follow directly in the declared order: 20 for x, then a null for
    // next.
    auto bytes = StreamBuilder()
                     .Header()
                     .Library(2)
                     .Class(1, "Node", {testing::Int("x"), testing::AnyObject("next")})
                     .I32(10)
                     .Ref(3)
                     .ClassWithId(3, 1)
                     .I32(20)
                     .Null()
                     .End()
                     .bytes;
    Document doc = MustRead(bytes);
    const ClassObject* second = doc.ClassAt(*doc.Root()->Member("next"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "Node");
    // Compares the pointers: both objects share one metadata record, not two equal copies.
    EXPECT_EQ(second->metadata, doc.Root()->metadata);
    EXPECT_EQ(PrimitiveOf<std::int32_t>(*second, "x"), 20);
    EXPECT_TRUE(std::holds_alternative<Null>(*second->Member("next")));
}

TEST(NrbfReader, RunOfNullsCoversTheFollowingMembersAndSharedStringsResolve) {
    // The two runs cover a, b and c: the first stands for two members, the second for one. The
    // string is then written inline for s and referred to by its id for t.
    auto bytes = StreamBuilder()
                     .Header()
                     .Library(2)
                     .Class(1, "C",
                            {testing::AnyObject("a"), testing::AnyObject("b"), testing::AnyObject("c"),
                             testing::Text("s"), testing::Text("t"), testing::Int("n")})
                     .Nulls(2)
                     .U8(14) // a run with a 32-bit count
                     .I32(1)
                     .String(4, "shared")
                     .Ref(4)
                     .I32(7)
                     .End()
                     .Raw({0xDE, 0xAD}) // after the end record: ignored
                     .bytes;
    Document doc = MustRead(bytes);
    const ClassObject& root = *doc.Root();
    for (const char* name : {"a", "b", "c"})
        EXPECT_TRUE(std::holds_alternative<Null>(*root.Member(name))) << name;
    ASSERT_NE(doc.StringAt(*root.Member("s")), nullptr);
    // Equal pointers, so the reference leads to the same stored string and not to a copy of it.
    EXPECT_EQ(doc.StringAt(*root.Member("s")), doc.StringAt(*root.Member("t")));
    EXPECT_EQ(*doc.StringAt(*root.Member("t")), "shared");
    // A number directly after the nulls and strings comes out right only if they used up exactly
    // their own bytes and members.
    EXPECT_EQ(PrimitiveOf<std::int32_t>(root, "n"), 7);
}

TEST(NrbfReader, ToleratesSystemClassRecords) {
    // The system class is spelt out by hand: record type 4, object id 3, the name, one member
    // called _size, member type 0 for a primitive, primitive type 8 for Int32, and the value 5.
    auto bytes = StreamBuilder()
                     .Header()
                     .Library(2)
                     .Class(1, "C", {testing::AnyObject("list")})
                     .Ref(3)
                     .U8(4) // a system class: like a class record, without a library id
                     .I32(3)
                     .Str("System.Collections.Generic.List`1[[System.Int32]]")
                     .I32(1)
                     .Str("_size")
                     .U8(0)
                     .U8(8)
                     .I32(5)
                     .End()
                     .bytes;
    Document doc = MustRead(bytes);
    const ClassObject* list = doc.ClassAt(*doc.Root()->Member("list"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->metadata->libraryName, "");
    EXPECT_EQ(PrimitiveOf<std::int32_t>(*list, "_size"), 5);
}

// Metadata reused by id plus runs of nulls would let a few bytes stand for very many values.
std::vector<std::uint8_t> AmplifyingStream() {
    std::vector<testing::MemberSpec> members;
    // Two hundred members that can each be null, so that a single run of nulls fills a whole
    // instance.
    for (int i = 0; i < 200; ++i)
        members.push_back(testing::AnyObject("m" + std::to_string(i)));
    StreamBuilder stream;
    stream.Header().Library(2).Class(1, "Big", members).Nulls(200);
    // Ids run from 3 to 299 + 1 = 300, as 1 is the first object and 2 the library. With the first
    // object that makes 299 instances of 200 members, or 59,800 values, though each later instance
    // adds just one short record and one run.
    for (int id = 2; id < 300; ++id)
        stream.ClassWithId(id + 1, 1).Nulls(200);
    return stream.End().bytes;
}

// The reason is matched against the reader's wording, so rewording an error there means changing
// its row here.
struct Refused {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason; // a fragment of the error
};

// Supplies the header and library 2, which the builder's class records refer to; the row for an
// undeclared library leaves it out. Returned by value, so each row extends a stream of its own.
StreamBuilder GoodStart() {
    return StreamBuilder().Header().Library(2);
}

// Each row breaks one rule. Most finish with an end record, so that a missing end cannot be what
// gets them refused, and the expected fragment tells apart rows that fail for neighbouring
// reasons.
std::vector<Refused> RefusedStreams() {
    using testing::AnyObject;
    using testing::Bool;
    using testing::Int;
    using testing::IntArray;
    using testing::Text;
    // Raw rows beginning 5, 1, 0, 0, 0 are a class record with id 1, cut off at the name's length.
    // Lengths come in groups of seven bits, lowest first, and a set top bit means that another
    // follows: 0x08 in the fifth group is 8 * 2^28 = 2^31, one more than allowed. C0 AF is an
    // overlong form and ED A0 80 a surrogate, neither of which is valid UTF-8. In a member spec, 0
    // marks a primitive and the next number is its type.
    return {
        {"empty", {}, "ends"},
        {"no header", StreamBuilder().Library(2).End().bytes, "header"},
        {"version 2.0", StreamBuilder().U8(0).I32(1).I32(-1).I32(2).I32(0).End().bytes, "version 2.0"},
        {"root id 0", StreamBuilder().Header(0).End().bytes, "root id is 0"},
        {"unknown record type", GoodStart().U8(0x42).bytes, "record type 66"},
        {"general array record", GoodStart().U8(7).I32(3).bytes, "record type 7"},
        {"no end record", GoodStart().Class(1, "C", {Int("n")}).I32(1).bytes, "ends"},
        {"length prefix of 6 bytes",
         GoodStart().Raw({5, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}).bytes, "longer than 5 bytes"},
        {"length of 2^31", GoodStart().Raw({5, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x08}).bytes,
         "above 2^31"},
        {"string past the end", GoodStart().Raw({5, 1, 0, 0, 0, 100, 'a', 'b'}).bytes, "runs past the end"},
        {"class name not UTF-8", GoodStart().Class(1, "\xC0\xAF", {}).End().bytes, "UTF-8"},
        {"surrogate in a string", GoodStart().Class(1, "\xED\xA0\x80", {}).End().bytes, "UTF-8"},
        {"huge member count", GoodStart().U8(5).I32(1).Str("C").I32(0x7FFFFFFF).bytes, "member count"},
        {"negative member count", GoodStart().U8(5).I32(1).Str("C").I32(-1).bytes, "member count"},
        {"duplicate member names", GoodStart().Class(1, "C", {Int("n"), Int("n")}).I32(1).I32(2).End().bytes,
         "declared twice"},
        {"unknown member type", GoodStart().Class(1, "C", {{"n", 9}}).End().bytes, "unknown member type 9"},
        {"primitive code 4", GoodStart().Class(1, "C", {{"n", 0, 4}}).End().bytes,
         "unknown primitive type 4"},
        {"primitive code 19", GoodStart().Class(1, "C", {{"n", 0, 19}}).End().bytes,
         "unknown primitive type 19"},
        {"decimal member", GoodStart().Class(1, "C", {{"n", 0, 5}}).End().bytes, "type 5 is not read"},
        {"undeclared library", StreamBuilder().Header().Class(1, "C", {}).End().bytes, "not declared"},
        {"library declared twice", GoodStart().Library(2).End().bytes, "library id 2 is declared twice"},
        {"object id used twice", GoodStart().Class(1, "C", {IntArray("a")}).Ref(1).Ints(1, {}).End().bytes,
         "used twice"},
        {"dangling reference", GoodStart().Class(1, "C", {IntArray("a")}).Ref(9).End().bytes,
         "not in the data"},
        {"reference of the wrong kind",
         GoodStart().Class(1, "C", {IntArray("a")}).Ref(3).String(3, "x").End().bytes,
         "not of its member's type"},
        {"reference to a negative id", GoodStart().Class(1, "C", {AnyObject("a")}).Ref(-4).End().bytes,
         "reference to id -4"},
        {"huge array length", GoodStart().U8(15).I32(3).I32(0x7FFFFFFF).U8(8).I32(0).End().bytes,
         "does not fit"},
        {"negative array length", GoodStart().U8(15).I32(3).I32(-1).U8(8).End().bytes, "does not fit"},
        {"unknown class metadata", GoodStart().ClassWithId(1, 7).End().bytes, "not an earlier class record"},
        {"nested inline object",
         GoodStart().Class(1, "C", {AnyObject("a")}).Class(3, "D", {AnyObject("a")}).Null().End().bytes,
         "nested inline"},
        {"Boolean of 2", GoodStart().Class(1, "C", {Bool("b")}).U8(2).End().bytes, "a Boolean of 2"},
        {"invalid Char", GoodStart().Class(1, "C", {{"c", 0, 3}}).U8(0xFF).End().bytes, "Char"},
        {"nulls over a primitive", GoodStart().Class(1, "C", {AnyObject("a"), Int("n")}).Nulls(2).End().bytes,
         "covers a primitive"},
        {"nulls past the members", GoodStart().Class(1, "C", {AnyObject("a")}).Nulls(2).End().bytes,
         "members left"},
        {"string in an array member", GoodStart().Class(1, "C", {IntArray("a")}).String(3, "x").End().bytes,
         "cannot hold one"},
        {"root is an array", GoodStart().Ints(1, {1}).End().bytes, "not a class instance"},
        {"root missing", GoodStart().Class(3, "C", {}).End().bytes, "not a class instance"},
        {"amplification", AmplifyingStream(), "more values than the data can hold"},
    };
}

TEST(NrbfReader, RefusesMalformedStreamsWithTheReason) {
    for (const auto& c : RefusedStreams()) {
        ReadResult result = Read(c.bytes);
        // EXPECT and not ASSERT, so one row that is wrongly accepted does not hide the results of
        // the rows after it.
        EXPECT_FALSE(result.document) << c.name;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
    }
}

// The low group holds 1 and the four after it hold zero, which gives a name of one byte, C. The
// two numbers that follow are a member count of 0 and library id 2. This is the counterpart of the
// refused six-byte prefix: the limit is five bytes, and padding within it is allowed.
TEST(NrbfReader, AcceptsTheLongestValidLengthPrefix) {
    // A length of 1 spelt in five groups is unusual but valid.
    auto bytes =
        GoodStart().Raw({5, 1, 0, 0, 0, 0x81, 0x80, 0x80, 0x80, 0x00, 'C'}).I32(0).I32(2).End().bytes;
    ReadResult result = Read(bytes);
    EXPECT_TRUE(result.document) << result.error;
}

} // namespace
} // namespace nrbf
