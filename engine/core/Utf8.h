#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Reads the UTF-8 sequence starting at text[pos].  False for a byte that does not start a valid
// sequence (stray continuation, truncated, overlong, surrogate or beyond U+10FFFF).
bool DecodeUtf8(std::string_view text, size_t pos, char32_t& codePoint, size_t& length);
// Appends the encoding of a Unicode scalar value.
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace engine
