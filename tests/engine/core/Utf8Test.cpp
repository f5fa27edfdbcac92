/*
 * Checks lossy UTF-8 decoding and validity testing against one table of byte strings. Each row
 * runs as its own test and feeds both functions, so the two cannot disagree on which input is
 * malformed.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

// The expected text doubles as the validity answer, so a row whose input properly encodes the
// replacement character itself would not fit this table.
TEST_P(Utf8Test, Decodes) {
    EXPECT_EQ(DecodeUtf8Lossy(GetParam().bytes), GetParam().expected);
    // Valid exactly when nothing had to be replaced.
    EXPECT_EQ(IsValidUtf8(GetParam().bytes),
              GetParam().expected.find(kReplacementCharacter) == std::u32string::npos);
}

constexpr char32_t R = kReplacementCharacter;

// Each malformed sequence here yields a single R, even the four bytes of beyondUnicode, and an
// ASCII byte after it survives. The character after a hex escape must not be a hex digit, or the
// escape would swallow it.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Test,
                         testing::Values(Utf8Case{"ascii", "Ab 1", U"Ab 1"},
                                         Utf8Case{"accented", "caf\xC3\xA9", U"caf\u00E9"},
                                         Utf8Case{"cyrillic", "\xD0\x96\xD1\x8F", U"\u0416\u044F"},
                                         Utf8Case{"fourBytes", "\xF0\x9F\x99\x82!", U"\U0001F642!"},
                                         Utf8Case{"truncatedAtEnd", "a\xE2\x82", std::u32string{U'a', R}},
                                         Utf8Case{"truncatedBeforeAscii", "\xC3z", std::u32string{R, U'z'}},
                                         Utf8Case{"overlong", "\xC0\xAF", std::u32string{R}},
                                         Utf8Case{"surrogate", "\xED\xA0\x80", std::u32string{R}},
                                         Utf8Case{"strayContinuation", "\x80x", std::u32string{R, U'x'}},
                                         Utf8Case{"beyondUnicode", "\xF4\x90\x80\x80", std::u32string{R}},
                                         Utf8Case{"invalidLead", "\xFFq", std::u32string{R, U'q'}}),
                         [](const testing::TestParamInfo<Utf8Case>& param) { return param.param.name; });

} // namespace
} // namespace engine
