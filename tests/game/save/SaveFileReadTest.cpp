/*
 * Tests how a saved game is decoded from and encoded to its binary stream, and how it is loaded
 * from disk. Fixture files pin the format to a reference serializer, while streams assembled with
 * StreamBuilder cover odd but acceptable input and input that must be refused. The Decode tests
 * check the record or the reported problem, and the Load tests check what ends up in the static
 * `SaveLoad::data`. HostileFiles supplies the same bad inputs to both routes, so a case added
 * there is tried in memory and from disk.
 */
#include "game/core/SaveLoad.h"
#include "tests/engine/nrbf/StreamBuilder.h"
#include "tests/game/save/SaveTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

using nrbf::testing::AnyObject;
using nrbf::testing::Bool;
using nrbf::testing::Int;
using nrbf::testing::IntArray;
using nrbf::testing::MemberSpec;
using nrbf::testing::StreamBuilder;
using save_testing::Fixture;

// Lists the set entries by index: `Found({1, 2})` is 0, 1, 1 followed by 33 zeros. The ids are not
// range-checked and must lie between 0 and 35.
std::array<std::int32_t, 36> Found(std::initializer_list<int> ids) {
    std::array<std::int32_t, 36> memories{};
    for (int id : ids)
        memories[id] = 1;
    return memories;
}

// Fills GameData by position, so the arguments must follow the order of its members. The three
// flags share a type, and the compiler would not notice if two of them were swapped.
GameData Record(bool firstRun, bool muteSound, bool muteMusic, std::int32_t level, std::int32_t hints,
                std::array<std::int32_t, 36> memories) {
    return {firstRun, muteSound, muteMusic, level, hints, memories};
}

// The values MakeFixtures.cs wrote into each file (after bringing them into range).
TEST(SaveFileRead, ReadsWhatTheReferenceSerializerWrote) {
    struct Case {
        const char* file;
        GameData expected;
    };
    // Extra, reordered and differently sized members still have to land in the right fields, so a
    // reader that went by position instead of by member name would fail here. The file with 40
    // memories must come back with 36.
    const Case cases[] = {
        {"current.dat", Record(false, false, true, 7, 12, Found({0, 1, 2, 4, 20}))},
        {"earlier.dat", Record(false, true, false, 3, -1, Found({3, 5}))}, // four extra Booleans first
        {"other-library.dat",
         Record(false, true, true, 13, 1'000'000, Found({35}))}, // reordered, 40 memories
        {"odd-ids.dat",
         Record(false, false, false, 11, 0, Found({33}))}, // strings, shared array, second object
    };
    for (const auto& c : cases) {
        std::string problem;
        auto record = SaveLoad::Decode(Fixture(c.file), &problem);
        ASSERT_TRUE(record) << c.file << ": " << problem;
        EXPECT_EQ(*record, c.expected) << c.file;
    }
}

// The file is refused for its root class, and the reported problem has to mention the class that
// was found.
TEST(SaveFileRead, AnotherRootClassIsNoSave) {
    std::string problem;
    EXPECT_FALSE(SaveLoad::Decode(Fixture("not-gamedata.dat"), &problem));
    EXPECT_NE(problem.find("Settings"), std::string::npos) << problem;
}

// Stricter than a round trip: member order, object ids and type codes must all match the reference
// file byte for byte, which a matching change to both Encode and Decode would otherwise hide.
TEST(SaveFileWrite, BytesEqualTheReferenceSerializersForTheSameValues) {
    EXPECT_EQ(SaveLoad::Encode(Record(false, false, true, 7, 12, Found({0, 1, 2, 4, 20}))),
              Fixture("current.dat"));
}

// All values here are already in range, so clamping must leave them alone; that includes the
// defaults of GameData. A failed decode gives an empty optional, which compares unequal to a
// record.
TEST(SaveFileWrite, EncodedRecordsDecodeUnchanged) {
    const GameData records[] = {
        GameData{},
        Record(true, true, true, 13, 1'000'000, Found({0, 17, 35})),
        Record(false, false, false, 0, 0, {}),
    };
    for (const auto& record : records)
        EXPECT_EQ(SaveLoad::Decode(SaveLoad::Encode(record)), record);
}

// A GameData stream with the given members, each value written by `values`.
std::vector<std::uint8_t> Stream(const std::vector<MemberSpec>& members,
                                 const std::function<void(StreamBuilder&)>& values,
                                 const char* name = "GameData") {
    StreamBuilder stream;
    // The root object has id 1 and the library id 2, so arrays added by the callers start at 3.
    // Member values carry no names or type codes of their own, so `values` must write them in the
    // order and widths that `members` declares.
    stream.Header().Library(2).Class(1, name, members);
    values(stream);
    return stream.End().bytes;
}

// Every member except `memories`. In a stream their values take three single bytes followed by two
// four-byte integers.
const std::vector<MemberSpec> kScalars = {Bool("firstRun"), Bool("muteSound"), Bool("muteMusic"),
                                          Int("lastCompleteLevel"), Int("hints")};

// Works on a copy, so the shared list keeps its five members for the other tests.
std::vector<MemberSpec> WithMemories(MemberSpec memories) {
    auto members = kScalars;
    members.push_back(std::move(memories));
    return members;
}

// firstRun true, sound on, level 2, hints 4, then `memories` as given.
std::vector<std::uint8_t> StreamWithMemories(MemberSpec spec,
                                             const std::function<void(StreamBuilder&)>& memories) {
    return Stream(WithMemories(std::move(spec)), [&](StreamBuilder& s) {
        s.U8(1).U8(0).U8(0).I32(2).I32(4);
        memories(s);
    });
}

TEST(SaveFileRead, MemoriesAreBroughtToThirtySixEntriesOfZeroOrOne) {
    // Marks the entries on either side of the cut: index 35 is the last one kept, and 36 must
    // vanish without spilling into the result.
    std::vector<std::int32_t> forty(40, 0);
    forty[35] = 1;
    forty[36] = 1;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::array<std::int32_t, 36> expected;
    };
    // In most cases the member only holds a reference to object 3, and the array itself follows
    // the class record. Short arrays are padded with zeros, a null or absent member gives all
    // zeros, and any nonzero value counts as found, so 2 and -7 both become 1. The member may also
    // be declared as a plain object, as long as it leads to an Int32 array.
    const Case cases[] = {
        {"empty", StreamWithMemories(IntArray("memories"), [](auto& s) { s.Ref(3).Ints(3, {}); }), {}},
        {"short",
         StreamWithMemories(IntArray("memories"),
                            [](auto& s) {
                                s.Ref(3).Ints(3, {0, 1, 1});
                            }),
         Found({1, 2})},
        {"long", StreamWithMemories(IntArray("memories"), [&](auto& s) { s.Ref(3).Ints(3, forty); }),
         Found({35})},
        {"null", StreamWithMemories(IntArray("memories"), [](auto& s) { s.Null(); }), {}},
        {"missing", Stream(kScalars, [](auto& s) { s.U8(1).U8(0).U8(0).I32(2).I32(4); }), {}},
        {"odd values",
         StreamWithMemories(IntArray("memories"),
                            [](auto& s) {
                                s.Ref(3).Ints(3, {2, -7, 0});
                            }),
         Found({0, 1})},
        {"as an object member",
         StreamWithMemories(AnyObject("memories"), [](auto& s) { s.Ref(3).Ints(3, {1}); }), Found({0})},
    };
    for (const auto& c : cases) {
        std::string problem;
        auto record = SaveLoad::Decode(c.bytes, &problem);
        ASSERT_TRUE(record) << c.name << ": " << problem;
        EXPECT_EQ(record->memories, c.expected) << c.name;
        // The values before the array are checked as well, so that handling an unusual array
        // cannot disturb them.
        EXPECT_EQ(record->lastCompleteLevel, 2) << c.name;
        EXPECT_TRUE(record->firstRun) << c.name;
    }
}

TEST(SaveFileRead, HintsAndLevelAreClampedSoLaterSumsCannotOverflow) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t storedLevel, storedHints, level, hints;
    };
    // Levels end up between 0 and 13, and hints between -1 and 1'000'000. Each limit is tried
    // exactly, just beyond it and at the extremes of the type: a stored 14 reads back as 13, and
    // -5 hints as -1.
    const Case cases[] = {
        {0, -1, 0, -1},
        {5, 0, 5, 0},
        {13, 1'000'000, 13, 1'000'000},
        {14, 1'000'001, 13, 1'000'000},
        {kMax, kMax, 13, 1'000'000},
        {-3, -5, 0, -1},
        {kMin, kMin, 0, -1},
    };
    for (const auto& c : cases) {
        GameData stored;
        stored.lastCompleteLevel = c.storedLevel;
        stored.hints = c.storedHints;
        // Goes through both directions, so what is tested is the result of the pair, not which
        // side does the clamping.
        auto record = SaveLoad::Decode(SaveLoad::Encode(stored));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->lastCompleteLevel, c.level) << c.storedLevel;
        EXPECT_EQ(record->hints, c.hints) << c.storedHints;
    }
}

// Overwrites the first occurrence of `from` in place, so the length never changes. If `to` is
// shorter, the rest of the old bytes stay: replacing 15, 3, 0, 0, 0 with the single byte 0x63
// changes only the record type. `to` must fit into what remains after the match.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, std::vector<std::uint8_t> from,
                                  std::vector<std::uint8_t> to) {
    auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    // Without this check, a change in the encoding could leave a case unpatched, and it would no
    // longer test what its name says.
    EXPECT_NE(at, bytes.end());
    if (at != bytes.end())
        std::copy(to.begin(), to.end(), at);
    return bytes;
}

// A nested object per level, as deep as the file allows: the reader must refuse without recursing.
std::vector<std::uint8_t> NestedObjects(int depth) {
    StreamBuilder stream;
    stream.Header().Library(2);
    // The only member of each object is filled by the next class record, so a depth of 2000 leaves
    // 2000 objects open at once. The stream stops there, without an end record.
    for (int i = 1; i <= depth; ++i)
        stream.Class(i, "GameData", {AnyObject("inner")});
    return stream.bytes;
}

struct Hostile {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

// Builds the list anew on each call. Every entry must be refused by Decode with a reason and must
// leave no data behind when loaded from disk.
std::vector<Hostile> HostileFiles() {
    // The valid file that the patched cases start from; the byte patterns they search for have to
    // occur in what Encode writes for this record.
    const auto good = SaveLoad::Encode(Record(false, false, true, 7, 12, Found({0})));
    const auto scalars = [](StreamBuilder& s) { s.U8(0).U8(0).U8(0).I32(1).I32(1); };
    // Where a member has the wrong type, its value is written in the matching width, an Int64 as
    // two halves with the low one first, so the declared type must cause the refusal and not a
    // shortage of bytes. The huge array length is 2147483647, the largest Int32, and the huge
    // class name length is the same number in groups of seven bits; both must be rejected before
    // memory is reserved for them.
    std::vector<Hostile> files = {
        {"empty", {}},
        {"zero-filled", std::vector<std::uint8_t>(good.size(), 0)},
        {"0xFF-filled", std::vector<std::uint8_t>(good.size(), 0xFF)},
        {"wrong class name", Stream(kScalars, scalars, "GameDat")},
        {"class name in other case", Stream(kScalars, scalars, "gamedata")},
        {"namespaced class name", Stream(kScalars, scalars, "Old.GameData")},
        {"firstRun is an Int32", Stream({Int("firstRun"), Bool("muteSound"), Bool("muteMusic"),
                                         Int("lastCompleteLevel"), Int("hints")},
                                        [](auto& s) { s.I32(0).U8(0).U8(0).I32(1).I32(1); })},
        {"lastCompleteLevel is an Int64", Stream({Bool("firstRun"),
                                                  Bool("muteSound"),
                                                  Bool("muteMusic"),
                                                  {"lastCompleteLevel", 0, 9},
                                                  Int("hints")},
                                                 [](auto& s) { s.U8(0).U8(0).U8(0).I32(1).I32(0).I32(1); })},
        {"hints missing",
         Stream({Bool("firstRun"), Bool("muteSound"), Bool("muteMusic"), Int("lastCompleteLevel")},
                [](auto& s) { s.U8(0).U8(0).U8(0).I32(1); })},
        {"memories of Int64",
         StreamWithMemories({"memories", 7, 9},
                            [](auto& s) { s.Ref(3).U8(15).I32(3).I32(1).U8(9).I32(1).I32(0); })},
        {"memories is the record itself",
         StreamWithMemories(AnyObject("memories"), [](auto& s) { s.Ref(1); })},
        {"memories is a raw Int32", StreamWithMemories(Int("memories"), [](auto& s) { s.I32(1); })},
        {"dangling memories reference", Patched(good, {9, 3, 0, 0, 0}, {9, 9, 0, 0, 0})},
        {"array reuses the root's id", Patched(good, {15, 3, 0, 0, 0}, {15, 1, 0, 0, 0})},
        {"huge array length", Patched(good, {36, 0, 0, 0, 8}, {0xFF, 0xFF, 0xFF, 0x7F, 8})},
        {"huge class name length",
         StreamBuilder().Header().Library(2).U8(5).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).bytes},
        {"unknown record type", Patched(good, {15, 3, 0, 0, 0}, {0x63})},
        {"unknown primitive type", Patched(good, {1, 1, 1, 8, 8, 8}, {1, 1, 1, 8, 0x13, 8})},
        {"version 2.0", Patched(good, {1, 0, 0, 0, 0, 0, 0, 0, 12}, {2, 0, 0, 0, 0, 0, 0, 0, 12})},
        {"nested objects, deep", NestedObjects(2000)},
    };
    // Random bytes, alone and after a valid class record, so that they also reach the member values.
    const auto classRecord =
        StreamBuilder().Header().Library(2).Class(1, "GameData", WithMemories(IntArray("memories"))).bytes;
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    for (int i = 0; i < 20; ++i) {
        // Odd rounds start from the valid class record and even ones from nothing; up to 399
        // random bytes follow.
        auto bytes = i % 2 ? classRecord : std::vector<std::uint8_t>();
        std::generate_n(std::back_inserter(bytes), random() % 400,
                        [&] { return static_cast<std::uint8_t>(random()); });
        files.push_back({i % 2 ? "random values" : "random bytes", std::move(bytes)});
    }
    return files;
}

TEST(SaveFileRead, HostileFilesAreNoSave) {
    for (const auto& file : HostileFiles()) {
        std::string problem;
        EXPECT_FALSE(SaveLoad::Decode(file.bytes, &problem)) << file.name;
        // A refusal must also explain itself, since an empty message would leave nothing to
        // report.
        EXPECT_FALSE(problem.empty()) << file.name;
    }
}

TEST(SaveFileRead, EveryTruncationOfAGoodFileIsNoSave) {
    for (const char* file : {"current.dat", "earlier.dat", "odd-ids.dat"}) {
        const auto bytes = Fixture(file);
        // An empty fixture would make the loop below run zero times and pass without testing
        // anything.
        ASSERT_FALSE(bytes.empty()) << file;
        // Stops one byte short of the whole file, so a stream that lacks nothing but its final
        // byte is refused too.
        for (std::size_t length = 0; length < bytes.size(); ++length)
            EXPECT_FALSE(SaveLoad::Decode(std::span(bytes.data(), length))) << file << " cut to " << length;
    }
}

TEST(SaveFileRead, ALongChainOfObjectsIsReadWithoutRecursion) {
    // Legal and flat: each object refers to the next one, all at the top level.
    constexpr int kLength = 20000;
    auto members = kScalars;
    members.push_back(AnyObject("next"));
    StreamBuilder stream;
    // The root refers to object 2 before that object has appeared, so references can only be
    // resolved once the records are read. Object 2 also shares its number with library 2, and the
    // reader has to keep the two apart.
    stream.Header().Library(2).Class(1, "GameData", members).U8(0).U8(0).U8(0).I32(4).I32(3).Ref(2);
    for (int id = 2; id <= kLength; ++id) {
        // Reuses the class description of object 1, so only the values are written. Each object
        // points to the next id and number 20000 ends the chain with a null.
        stream.ClassWithId(id, 1).U8(0).U8(0).U8(0).I32(0).I32(0);
        id < kLength ? stream.Ref(id + 1) : stream.Null();
    }
    auto record = SaveLoad::Decode(stream.End().bytes);
    ASSERT_TRUE(record);
    // The other objects have the same class but level 0, so a 4 can only have come from the root.
    EXPECT_EQ(record->lastCompleteLevel, 4);
}

class SaveFileLoad : public ::testing::Test {
protected:
    // The loaded record is static; clearing it on both sides keeps one test's save from passing
    // for another's.
    void SetUp() override { SaveLoad::data.reset(); }
    void TearDown() override { SaveLoad::data.reset(); }
    save_testing::ScratchFolder folder;
};

// Load is given the folder and finds the file by itself, so the test writes to the path that
// FilePath reports.
TEST_F(SaveFileLoad, ReadsTheFileInTheDataFolder) {
    save_testing::WriteBytes(SaveLoad::FilePath(folder.path()), Fixture("earlier.dat"));
    SaveLoad::Load(folder.path());
    ASSERT_TRUE(SaveLoad::data);
    EXPECT_EQ(*SaveLoad::data, Record(false, true, false, 3, -1, Found({3, 5})));
}

// The record starts out empty and no step here may fill it, so each check shows that the load just
// before it stored nothing.
TEST_F(SaveFileLoad, MissingUnreadableOrHostileFilesLeaveNoSave) {
    const std::string path = SaveLoad::FilePath(folder.path());
    SaveLoad::Load(folder.path());
    EXPECT_FALSE(SaveLoad::data) << "no file";

    // The path exists but cannot be read as a file, which a mere existence check would miss. The
    // folder is removed afterwards because the next cases write a file under the same name.
    std::filesystem::create_directory(path);
    SaveLoad::Load(folder.path());
    EXPECT_FALSE(SaveLoad::data) << "a folder in its place";
    std::filesystem::remove(path);

    for (const auto& file : HostileFiles()) {
        save_testing::WriteBytes(path, file.bytes);
        SaveLoad::Load(folder.path());
        EXPECT_FALSE(SaveLoad::data) << file.name;
    }

    // Valid up to its end record, then padded past any real save's size.
    auto oversized = Fixture("current.dat");
    // Growing the vector appends zeros, up to one byte more than the limit.
    oversized.resize(SaveLoad::kMaxFileBytes + 1);
    save_testing::WriteBytes(path, oversized);
    SaveLoad::Load(folder.path());
    EXPECT_FALSE(SaveLoad::data) << "oversized";
}

} // namespace
