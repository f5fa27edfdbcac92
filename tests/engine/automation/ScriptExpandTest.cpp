/*
 * Expands scripts into a flat list of lines, with includes replaced by the file's lines and
 * repeats written out. The fixture puts a few small scripts into a temporary folder, and Expand
 * resolves the top script's includes from there. Good scripts are checked by the origin each line
 * reports, bad ones by an error that names the file and line at fault.
 */
#include "engine/automation/Script.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace engine;

namespace {

struct ScriptExpandTest : ::testing::Test {
    // Of this process: other checkouts run the same tests at the same time.
    std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) / ("script-expand-" + std::to_string(getpid()));

    void SetUp() override {
        std::filesystem::remove_all(root);
        // The include is looked up beside the file that contains it, so "more.tms" here means
        // steps/more.tms.
        Write("steps/walk.tms", "tap obj:A   # a comment\ninclude more.tms\n");
        Write("steps/more.tms", "\nkey back\n");
        // Forms a circle with the loop.tms above it. Starting from that one, the include that
        // closes the circle is this line, so the error names this file.
        Write("steps/loop.tms", "include ../loop.tms\n");
        Write("loop.tms", "include steps/loop.tms\n");
        // The repeat is left open at the end of this file, and the error must point here and not
        // at the script that includes it.
        Write("steps/broken.tms", "wait 1\nrepeat 2\n");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    // The error pointer may be null, as in RepeatsNest.
    std::optional<std::vector<ScriptLine>> Expand(const std::string& text, std::string* error) {
        return ExpandScript(text, root.string(), error);
    }
};

TEST_F(ScriptExpandTest, IncludesAndRepeatsUnrollWhereEachLineCameFrom) {
    std::string error;
    const auto lines = Expand(
        "wait 1\ninclude steps/walk.tms\nrepeat 2\n  frames 3\n  include steps/more.tms\nend\n", &error);
    ASSERT_TRUE(lines) << error;
    std::vector<std::string> seen;
    for (const ScriptLine& line : *lines)
        seen.push_back(DescribeLine(line) + ": " + line.words[0]);
    // The wait and the tap and key from walk.tms give three lines, then two rounds of frames and
    // key give four more. The include, repeat and end lines themselves leave no entry, and
    // repeated lines keep their original number.
    const std::vector<std::string> expected = {
        "line 1: wait",
        "steps/walk.tms line 1: tap",
        "steps/more.tms line 2: key",
        "line 4: frames",
        "steps/more.tms line 2: key",
        "line 4: frames",
        "steps/more.tms line 2: key",
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(ScriptExpandTest, RepeatsNest) {
    const auto lines = Expand("repeat 3\nrepeat 4\nframes 1\nend\nend\n", nullptr);
    ASSERT_TRUE(lines);
    // The counts multiply: 3 rounds of 4 rounds of one line.
    EXPECT_EQ(lines->size(), 12u);
}

TEST_F(ScriptExpandTest, BadIncludesAndRepeatsNameTheirLine) {
    // Both 1000s in the last case are within the limit for a single repeat, but together they
    // would give a million lines, so the total has a limit of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\ninclude nope.tms\n", "line 2: script error: include \"nope.tms\": no such file"},
        {"include\n", "line 1: script error: usage: include FILE"},
        {"wait 1\nrepeat 2\nframes 1\n", "line 2: script error: repeat without its end"},
        {"frames 1\nend\n", "line 2: script error: end without a repeat"},
        {"repeat 0\nend\n", "line 1: script error: repeat counts 1-1000, not 0"},
        {"repeat 1001\nend\n", "line 1: script error: repeat counts 1-1000, not 1001"},
        {"repeat many\nend\n", "line 1: script error: usage: repeat N"},
        {"include loop.tms\n",
         "steps/loop.tms line 1: script error: include \"../loop.tms\" includes itself"},
        {"include steps/broken.tms\n", "steps/broken.tms line 2: script error: repeat without its end"},
        {"repeat 1000\nrepeat 1000\nframes 1\nend\nend\n",
         "line 3: script error: the script unrolls to more than"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(Expand(text, &error)) << text;
        // Only the beginning is compared, because the last expected message stops before the
        // number it goes on to give.
        EXPECT_TRUE(error.starts_with(expected)) << text << " gave: " << error;
    }
}

} // namespace
