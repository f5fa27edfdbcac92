/*
 * These tests hold the recipe text format to the binary save format from both sides. Text parsed
 * by SaveRecipe and encoded by SaveLoad must give a fixture file byte for byte, and records
 * decoded from the fixtures must survive Write followed by Parse. The other tests pin what empty
 * text gives and how refused text is reported.
 */
#include "tools/save-recipe/SaveRecipe.h"

#include "game/core/SaveLoad.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector, with no report of its own.
std::vector<std::uint8_t> Fixture(const std::string& name) {
    std::ifstream in(std::string(TM_SOURCE_DIR "/tests/game/save/fixtures/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The .NET serializer wrote current.dat from these values; the recipe's save must be that file.
TEST(SaveRecipeTest, ARecipeBecomesTheSaveTheReferenceSerializerWrites) {
    std::string error;
    const auto record = SaveRecipe::Parse("# the values current.dat was made from\n"
                                          "lastCompleteLevel 7\nhints 12\nmusic off\nmemories 0 1 2 4 20\n",
                                          &error);
    ASSERT_TRUE(record) << error;
    // The recipe leaves out sound and firstRun, so this match also depends on the defaults
    // GameData gives them.
    EXPECT_EQ(SaveLoad::Encode(*record), Fixture("current.dat"));
}

// Every save the reference serializer made comes back from its recipe unchanged.
TEST(SaveRecipeTest, SavesOfEveryLayoutRoundTripThroughTheirRecipe) {
    for (const char* name : {"current.dat", "earlier.dat", "odd-ids.dat", "other-library.dat"}) {
        const std::vector<std::uint8_t> bytes = Fixture(name);
        const auto saved = SaveLoad::Decode(bytes);
        ASSERT_TRUE(saved) << name;
        std::string error;
        const auto again = SaveRecipe::Parse(SaveRecipe::Write(*saved), &error);
        ASSERT_TRUE(again) << name << ": " << error;
        EXPECT_EQ(*again, *saved) << name;
    }
}

TEST(SaveRecipeTest, AnEmptyRecipeIsAFreshRecord) {
    // Comments and blank lines leave no words, so no setting is applied. The error pointer may be
    // null.
    EXPECT_EQ(SaveRecipe::Parse("# nothing yet\n\n", nullptr), GameData{});
}

TEST(SaveRecipeTest, ProblemsNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"hints 3\nlevel 2\n", "line 2: unknown setting \"level\""},
        {"lastCompleteLevel 14\n", "line 1: lastCompleteLevel is 0-13"},
        {"lastCompleteLevel 2x\n", "line 1: lastCompleteLevel is 0-13"},
        {"memories 0 36\n", "line 1: \"36\" is not a memory id (0-35)"},
        {"hints 1000001\n", "line 1: hints is a balance"},
        {"sound maybe\n", "line 1: sound is on or off"},
        {"music on off\n", "line 1: music takes one value"},
        {"hints 1\n# again\nhints 2\n", "line 3: hints is given twice"},
    };
    for (const auto& [recipe, expected] : cases) {
        std::string error;
        EXPECT_FALSE(SaveRecipe::Parse(recipe, &error)) << recipe;
        // Only the start of each message is compared, so an expected text may stop before the
        // range or the list of settings that follows.
        EXPECT_TRUE(error.starts_with(expected)) << recipe << " gave " << error;
    }
}

} // namespace
