/*
 * Checks UTF-8 case conversion against tables of input and expected text. Valid text is mapped one
 * code point at a time, so a result can differ in byte length from its source; malformed bytes are
 * copied unchanged and conversion resumes right after them.
 */
#include "engine/ui/Utf8Case.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8CaseTest, MapsCaseByCodePoint) {
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    // Both results are taken from the original text, as case mapping can't always be undone: ς and
    // σ share the capital Σ. Lowercasing İ and uppercasing ſ also shrink two bytes to one.
    const Case cases[] = {
        {"Hello, World 42!", "HELLO, WORLD 42!", "hello, world 42!"},
        {"Ärger über Öl, straße", "ÄRGER ÜBER ÖL, STRAßE",
         "ärger über öl, straße"},                                       // ß has no one-letter capital
        {"déjà vu à l'été ÿ", "DÉJÀ VU À L'ÉTÉ Ÿ", "déjà vu à l'été ÿ"}, // ÿ ↔ Ÿ crosses blocks
        {"× ÷ µ", "× ÷ Μ", "× ÷ µ"},                                     // signs stay, micro → Greek Mu
        {"Łódź, Čeština, Ğ, ő, ŉ", "ŁÓDŹ, ČEŠTINA, Ğ, Ő, ŉ", "łódź, čeština, ğ, ő, ŉ"},
        {"İı ſ", "İI S", "iı ſ"},
        {"Καλημέρα ΆΈΉΊΌΎΏ", "ΚΑΛΗΜΈΡΑ ΆΈΉΊΌΎΏ", "καλημέρα άέήίόύώ"},
        {"σοφός ς", "ΣΟΦΌΣ Σ", "σοφός ς"},
        {"Привет, Ёж! Ђ ѣ Ґ ӑ", "ПРИВЕТ, ЁЖ! Ђ Ѣ Ґ Ӑ", "привет, ёж! ђ ѣ ґ ӑ"},
        {"漢字 🙂", "漢字 🙂", "漢字 🙂"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUpperUtf8(c.text), c.upper) << c.text;
        EXPECT_EQ(ToLowerUtf8(c.text), c.lower) << c.text;
    }
}

TEST(Utf8CaseTest, InvalidBytesPassThroughWithoutSwallowingTheirNeighbours) {
    struct Case {
        // std::string carries its length, so the row with an embedded zero byte is compared in
        // full.
        std::string text, upper;
    };
    // Split literals end a \x escape, which would otherwise take a following a or b as another hex
    // digit.
    const Case cases[] = {
        {"a\xFF"
         "b",
         "A\xFF"
         "B"},
        {"\xC3", "\xC3"}, // truncated at the end
        {"\xC3"
         "a",
         "\xC3"
         "A"}, // lead byte followed by a non-continuation
        {"\xA4"
         "ä",
         "\xA4"
         "Ä"}, // stray continuation byte
        {"\xC0\xA1"
         "a",
         "\xC0\xA1"
         "A"}, // overlong '!'
        {"\xED\xA0\x80"
         "x",
         "\xED\xA0\x80"
         "X"}, // an encoded surrogate
        {"\xF4\x90\x80\x80"
         "é",
         "\xF4\x90\x80\x80"
         "É"}, // beyond U+10FFFF
        {std::string("a\0b", 3), std::string("A\0B", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUpperUtf8(c.text), c.upper);
        // Lowercasing the result must give the input back, so the rows hold only letters whose
        // mapping reverses.
        EXPECT_EQ(ToLowerUtf8(c.upper), c.text);
    }
}

} // namespace
} // namespace engine
