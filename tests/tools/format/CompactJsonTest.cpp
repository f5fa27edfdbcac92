/*
 * Pins down the layout and the refusals of compact_json::Format by feeding it JSON text and
 * checking what comes back. The layout cases hold small literal sources against exact expected
 * text, while the rejection cases look at the ok flag alone. The last case formats the scene and
 * prefab files twice, so it needs the source tree at run time.
 */
#include "tools/format/CompactJson.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string Formatted(const std::string& source) {
    const compact_json::Result result = compact_json::Format(source);
    // A helper that returns a value can't use a fatal ASSERT, so a failed format is recorded and
    // its text still goes to the caller's comparison.
    EXPECT_TRUE(result.ok) << result.error;
    return result.text;
}

TEST(CompactJson, KeepsKeyOrderAndPutsNumberArraysOnOneLine) {
    const std::string source = R"({"zeta": 1, "alpha": {"position": [
        0,
        1.5,
        -2
    ], "b": true}, "mid": "x"})";
    EXPECT_EQ(Formatted(source),
              "{ \"zeta\": 1, \"alpha\": { \"position\": [0, 1.5, -2], \"b\": true }, \"mid\": \"x\" }\n");
}

TEST(CompactJson, BreaksWhatDoesNotFitButNeverANumberArray) {
    std::string numbers = "[";
    for (int i = 0; i < 60; ++i)
        numbers += (i ? ", " : "") + std::to_string(i);
    numbers += "]";
    const std::string source = R"({"points": )" + numbers + R"(, "names": [")" + std::string(60, 'a') +
                               R"(", ")" + std::string(60, 'b') + R"("]})";
    // The 60 numbers make an array of 230 characters that stays on one line, while the two
    // strings, 128 characters as one array, go one to a line.
    const std::string expected = "{\n  \"points\": " + numbers + ",\n  \"names\": [\n    \"" +
                                 std::string(60, 'a') + "\",\n    \"" + std::string(60, 'b') + "\"\n  ]\n}\n";
    EXPECT_EQ(Formatted(source), expected);
}

TEST(CompactJson, KeepsNumberKindsAndTextExactly) {
    // A float written 1.0 must stay a float and an integer an integer: the loader checks kinds.
    EXPECT_EQ(Formatted(R"([1.0, 2, -0.25, "Grüße \"x\""])"), "[1.0, 2, -0.25, \"Grüße \\\"x\\\"\"]\n");
}

TEST(CompactJson, RejectsWhatItWouldLose) {
    EXPECT_FALSE(compact_json::Format(R"({"a": 1, "a": 2})").ok);        // a key twice
    EXPECT_FALSE(compact_json::Format(R"({"a": {"b": 1, "b": 1}})").ok); // also when nested
    // The same key in two sibling objects is no repeat.
    EXPECT_TRUE(compact_json::Format(R"({"a": {"b": 1}, "c": {"b": 1}})").ok);
    EXPECT_FALSE(compact_json::Format("{\"a\": 1 // note\n}").ok); // a comment
    EXPECT_FALSE(compact_json::Format(R"({"a": )").ok);
}

// Every scene and prefab of the game comes back unchanged from a second pass.
TEST(CompactJson, IsIdempotentOnEveryAsset) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TM_SOURCE_DIR "/assets")) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".scene.json") && !name.ends_with(".prefab.json"))
            continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        const std::string once = Formatted(text.str());
        EXPECT_EQ(Formatted(once), once) << entry.path();
        ++files;
    }
    // Guards against a pass that looked at no file.
    EXPECT_GT(files, 0);
}

} // namespace
