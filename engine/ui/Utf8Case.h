#pragma once

#include "engine/core/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Simple one-to-one case mapping for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic; other
// code points are returned unchanged (so "ß" stays "ß" in upper case).
char32_t ToUpperCodePoint(char32_t c);
char32_t ToLowerCodePoint(char32_t c);

// Case mapping of a UTF-8 text, one code point at a time.  Bytes that are not valid UTF-8 are
// copied through unchanged and never combined with their neighbours.
std::string ToUpperUtf8(std::string_view text);
std::string ToLowerUtf8(std::string_view text);

} // namespace engine
