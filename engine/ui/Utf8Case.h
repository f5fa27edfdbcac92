#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Reads the UTF-8 sequence starting at text[pos].  False for a byte that does not start a valid
// sequence (stray continuation, truncated, overlong, surrogate or beyond U+10FFFF).
bool DecodeUtf8(std::string_view text, size_t pos, char32_t& codePoint, size_t& length);
void AppendUtf8(std::string& out, char32_t codePoint);

// Simple one-to-one case mapping for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic; other
// code points are returned unchanged (so "ß" stays "ß" in upper case).
char32_t ToUpperCodePoint(char32_t c);
char32_t ToLowerCodePoint(char32_t c);

// Case mapping of a UTF-8 text, one code point at a time.  Bytes that are not valid UTF-8 are
// copied through unchanged and never combined with their neighbours.
std::string ToUpperUtf8(std::string_view text);
std::string ToLowerUtf8(std::string_view text);

} // namespace engine
