/*
 * Checks the language files in the source tree against the list of keys in keys.txt and against
 * the game's own code. One group of tests reads the key list and scans the sources for literal
 * GetText calls; another runs over each shipped language and compares its keys with the list in
 * both directions. A last test holds the German file against the English one. Keys are lower-cased
 * at the first letter before they are compared, in the same way as in the parser.
 */
#include "engine/ui/Utf8Case.h"
#include "game/text/LanguageFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kLanguageFolder = std::filesystem::path(TM_SOURCE_DIR) / "assets" / "Language";

std::string ReadFile(const std::string& name) {
    // Binary mode keeps carriage returns visible, which the line-end check below depends on.
    std::ifstream in(kLanguageFolder / name, std::ios::binary);
    // A function that returns a value cannot use ASSERT, so a file that does not open is reported
    // and the caller goes on with an empty string.
    EXPECT_TRUE(in) << "cannot open " << (kLanguageFolder / name);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// keys.txt holds one key per line, a tab, and where the key comes from.
std::vector<std::string> ReadKeyList() {
    std::vector<std::string> keys;
    std::istringstream lines(ReadFile("keys.txt"));
    for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        // Wants at least one character on each side of the tab. A line without a tab is reported
        // and then kept whole as a key, since substr with npos takes everything; a blank line is
        // reported too.
        EXPECT_TRUE(tab != std::string::npos && tab > 0 && tab + 1 < line.size())
            << "keys.txt line is not \"key<tab>source\": \"" << line << '"';
        keys.push_back(line.substr(0, tab));
    }
    return keys;
}

// Two entries that differ only in the case of the first letter, such as Hints and hints, would be
// one key in the game. The second insert then fails and is reported.
std::set<std::string> KeysAsLookedUp(const std::vector<std::string>& keys) {
    std::set<std::string> lowered;
    for (const auto& key : keys)
        EXPECT_TRUE(lowered.insert(FirstLetterToLower(key)).second)
            << "keys.txt names \"" << key << "\" twice";
    return lowered;
}

std::set<std::string> KeysOf(const LanguageTable& table) {
    std::set<std::string> keys;
    for (const auto& [key, text] : table.texts)
        keys.insert(key);
    return keys;
}

// set_difference needs sorted input, which std::set guarantees. For example {a, b, c} without {b}
// leaves {a, c}.
std::vector<std::string> Without(const std::set<std::string>& from, const std::set<std::string>& remove) {
    std::vector<std::string> rest;
    std::ranges::set_difference(from, remove, std::back_inserter(rest));
    return rest;
}

TEST(KeyList, IsSortedWithoutRepeats) {
    const auto keys = ReadKeyList();
    ASSERT_FALSE(keys.empty());
    EXPECT_TRUE(std::ranges::is_sorted(keys));
    // The returned set is not needed; the call is made for the check on repeats inside it.
    KeysAsLookedUp(keys);
}

// Every text the code asks for by a literal key is in the key list; a key the code builds from a
// literal prefix ("levelName" + number) has at least one key under that prefix.
struct KeyLookup {
    std::string key;
    bool whole; // the literal is the whole key, not a prefix
};

// Finds calls by plain text search, so the quote has to follow the opening bracket directly; a key
// passed in a variable is not seen.
std::vector<KeyLookup> LiteralLookups(const std::string& code) {
    static const std::string call = "GetText(\"";
    std::vector<KeyLookup> found;
    for (size_t at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
        const size_t start = at + call.size();
        const size_t end = code.find('"', start);
        if (end == std::string::npos)
            break;
        const size_t next = code.find_first_not_of(" \t\n", end + 1);
        // The first character after the literal that is not a blank decides. A closing bracket, as
        // in GetText("intro1"), makes the literal a whole key; a plus sign, as in
        // GetText("levelName" + number), makes it a prefix. With anything else after it the call
        // is passed over.
        if (next != std::string::npos && (code[next] == ')' || code[next] == '+'))
            found.push_back({code.substr(start, end - start), code[next] == ')'});
    }
    return found;
}

TEST(KeyList, HoldsEveryKeyTheCodeNames) {
    const auto listed = KeysAsLookedUp(ReadKeyList());
    for (const char* folder : {"game", "app"})
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(TM_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
                continue;
            std::ifstream in(entry.path());
            const std::string code{std::istreambuf_iterator<char>(in), {}};
            for (const KeyLookup& lookup : LiteralLookups(code)) {
                const std::string key = FirstLetterToLower(lookup.key);
                // lower_bound gives the first listed key that is not less than the prefix. If any
                // key starts with the prefix, it is this one, so a single starts_with is enough:
                // among hints, levelName1 and levelName2, the prefix levelName lands on
                // levelName1.
                const auto next = listed.lower_bound(key);
                const bool found =
                    lookup.whole ? listed.count(key) > 0 : next != listed.end() && next->starts_with(key);
                EXPECT_TRUE(found) << entry.path().filename().string() << " asks for \"" << key << '"'
                                   << (lookup.whole ? "" : " followed by more");
            }
        }
}

class LanguageFile : public testing::TestWithParam<const char*> {
protected:
    // Must stay above table, because members are initialised in the order they are declared and
    // the table is parsed from this text.
    std::string content = ReadFile(GetParam());
    LanguageTable table = ParseLanguageFile(content);
};

TEST_P(LanguageFile, IsUtf8WithPlainLineFeeds) {
    EXPECT_FALSE(content.starts_with("\xEF\xBB\xBF")) << "byte-order mark";
    EXPECT_EQ(content.find('\r'), std::string::npos) << "carriage return";
    for (size_t pos = 0; pos < content.size();) {
        char32_t codePoint;
        size_t length;
        // Has to be an ASSERT: after a failed decode there is no valid length to move on by. A
        // valid sequence moves pos by its own size, for example 2 bytes for ü.
        ASSERT_TRUE(engine::DecodeUtf8(content, pos, codePoint, length)) << "invalid UTF-8 at byte " << pos;
        pos += length;
    }
}

TEST_P(LanguageFile, WritesEveryKeyOnceWithText) {
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // reached with an empty list.
    EXPECT_TRUE(table.repeatedKeys.empty()) << "first repeated key: " << table.repeatedKeys.front();
    // The parser turns break tags into line feeds, so a text made up only of spaces and breaks
    // counts as having no text.
    for (const auto& [key, text] : table.texts)
        EXPECT_NE(text.find_first_not_of(" \n"), std::string::npos) << "no text for \"" << key << '"';
}

TEST_P(LanguageFile, HoldsExactlyTheKeysTheGameUses) {
    const auto expected = KeysAsLookedUp(ReadKeyList());
    const auto present = KeysOf(table);
    // Comparing with an empty vector, and not just testing for emptiness, makes a failure print
    // the keys concerned.
    EXPECT_EQ(Without(expected, present), std::vector<std::string>{}) << "missing from " << GetParam();
    EXPECT_EQ(Without(present, expected), std::vector<std::string>{}) << "not in keys.txt";
}

// The values are file names in the language folder; a further language is checked once its name is
// added here.
INSTANTIATE_TEST_SUITE_P(Shipped, LanguageFile, testing::Values("English", "German"));

size_t LineBreaks(const std::string& text) {
    return static_cast<size_t>(std::ranges::count(text, '\n'));
}

TEST(Translation, GermanMatchesEnglishKeysAndLineBreaks) {
    const auto english = ParseLanguageFile(ReadFile("English"));
    const auto german = ParseLanguageFile(ReadFile("German"));
    EXPECT_EQ(KeysOf(english), KeysOf(german));
    for (const auto& [key, text] : english.texts) {
        const auto translated = german.texts.find(key);
        // A key missing from German has already been reported by the comparison above, so it is
        // passed over here to avoid reading past the end.
        if (translated != german.texts.end()) {
            // Counts the line feeds left by the parser, so a text with three break tags needs
            // three in the translation as well, wherever they stand.
            EXPECT_EQ(LineBreaks(translated->second), LineBreaks(text)) << "line breaks of \"" << key << '"';
        }
    }
}

} // namespace
