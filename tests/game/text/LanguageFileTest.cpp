/*
 * Pins down the language file format by feeding short texts straight to the parser, with no asset
 * folder or loaded language involved. A table of named cases goes through one parameterised test
 * that compares whole maps, so an extra entry fails just as a missing one does. Separate tests
 * cover the list of repeated keys and the lower-casing of a key's first letter.
 */
#include "game/text/LanguageFile.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using Entries = std::map<std::string, std::string>;

// Copies the texts into an ordered map, which compares with the expected entries in one step.
// Repeated keys are left out here and have their own test.
Entries Parse(std::string_view content) {
    const auto table = ParseLanguageFile(content);
    return Entries(table.texts.begin(), table.texts.end());
}

struct ParseCase {
    // Becomes part of the GoogleTest name, so it has to be unique in the table and made of letters
    // and digits.
    const char* name;
    // A view keeps its own length, which lets the NUL case pass a zero byte in the middle; a plain
    // C string would end there.
    std::string_view content;
    Entries expected;
};

class LanguageFileParse : public testing::TestWithParam<ParseCase> {};

TEST_P(LanguageFileParse, GivesTheEntries) {
    EXPECT_EQ(Parse(GetParam().content), GetParam().expected);
}

using namespace std::string_view_literals;

// In the carriage return case the second line reaches the parser as b1=y plus two returns; one is
// stripped and the other stays in the text. The last line loses its return too, although no line
// feed follows. Some literals are split in two because a hex escape would otherwise swallow a
// following letter such as b.
INSTANTIATE_TEST_SUITE_P(
    Lines, LanguageFileParse,
    testing::Values(
        ParseCase{"plain", "playButton=Play\nlocked=Locked", {{"playButton", "Play"}, {"locked", "Locked"}}},
        ParseCase{"laterEqualsStayInTheText", "a1=x=y=z", {{"a1", "x=y=z"}}},
        ParseCase{"textMayBeEmpty", "hints=", {{"hints", ""}}},
        ParseCase{"emptyKey", "=orphan", {{"", "orphan"}}},
        ParseCase{"lineBreakTags",
                  "rateUsText=Enjoying it?<br>Rate us!<br><br>",
                  {{"rateUsText", "Enjoying it?\nRate us!\n\n"}}},
        ParseCase{"tagCaseMatters", "k1=a<BR>b<br", {{"k1", "a<BR>b<br"}}},
        ParseCase{"linesWithoutEqualsSkipped", "# comment\n\nplain words\nok=1\n   \n", {{"ok", "1"}}},
        ParseCase{"capitalFirstLetterLowered",
                  "PlayButton=Play\nCoconut01=Coconut",
                  {{"playButton", "Play"}, {"coconut01", "Coconut"}}},
        ParseCase{"onlyTheFirstLetter", "ABC=x", {{"aBC", "x"}}},
        ParseCase{"oneLetterKeyKeepsItsCase", "A=capital\na=small", {{"A", "capital"}, {"a", "small"}}},
        ParseCase{"nonAsciiFirstLetter", "\xC3\x84pfel=apples", {{"\xC3\xA4pfel", "apples"}}},
        ParseCase{"oneCarriageReturnStripped",
                  "a1=x\r\nb1=y\r\r\nc1=z\r",
                  {{"a1", "x"}, {"b1", "y\r"}, {"c1", "z"}}},
        ParseCase{"carriageReturnOnlyAtTheEnd", "a1=x\ry", {{"a1", "x\ry"}}},
        ParseCase{"byteOrderMarkStripped",
                  "\xEF\xBB\xBFintro1=Hello\nintro2=Bye",
                  {{"intro1", "Hello"}, {"intro2", "Bye"}}},
        ParseCase{"byteOrderMarkOnlyAtTheStart",
                  "a1=x\n\xEF\xBB\xBF"
                  "b1=y",
                  {{"a1", "x"},
                   {"\xEF\xBB\xBF"
                    "b1",
                    "y"}}},
        ParseCase{
            "firstTextWinsForARepeatedKey", "hints=Hints\nHints=Tips\nhints=More", {{"hints", "Hints"}}},
        ParseCase{"nulBytesAreText", "k1=a\0b"sv, {{"k1", std::string("a\0b", 3)}}},
        ParseCase{"empty", "", {}}),
    [](const testing::TestParamInfo<ParseCase>& param) { return std::string(param.param.name); });

TEST(LanguageFile, ReportsEachRepeatOfAKey) {
    // Keys are compared after lower-casing, so Hints repeats hints. The first use is not reported,
    // each later one is, which gives two entries; locked appears once and is not listed.
    const auto table = ParseLanguageFile("hints=a\nHints=b\nlocked=c\nhints=d\n");
    EXPECT_EQ(table.repeatedKeys, (std::vector<std::string>{"hints", "hints"}));
}

TEST(FirstLetterToLower, LowersOneCodePointWithoutSplittingIt) {
    struct Case {
        std::string_view in, out;
    };
    // A key of one character keeps its case, whether it takes one byte or two. In longer keys just
    // the first code point changes, for example the bytes C3 9C become C3 BC and the rest stays.
    // If the first bytes are not valid UTF-8, the key comes back unchanged.
    const Case cases[] = {
        {"", ""},
        {"A", "A"},               // one character stays as it is
        {"\xC3\x84", "\xC3\x84"}, // so does one two-byte character
        {"Ab", "ab"},
        {"\xC3\x9C"
         "ber",
         "\xC3\xBC"
         "ber"},                    // Über
        {"\xD0\x96x", "\xD0\xB6x"}, // Cyrillic capital zhe
        {"\xC3x", "\xC3x"},         // truncated sequence: untouched
        {"\x80"
         "Ab",
         "\x80"
         "Ab"}, // stray continuation byte: untouched
        {"1st", "1st"},
        {"already", "already"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstLetterToLower(c.in), c.out) << c.in;
}

} // namespace
