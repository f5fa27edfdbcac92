#pragma once
// The one UTF-8 reader and writer of the tree.  Strict: no overlong forms, no surrogates, nothing
// above U+10FFFF.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// A Unicode scalar value: at most U+10FFFF and not a surrogate.
bool IsUnicodeScalar(char32_t c);
// How many bytes a lead byte announces (1 to 4); 0 for a byte that cannot start a sequence.
size_t Utf8SequenceLength(unsigned char lead);
// Reads the UTF-8 sequence starting at text[pos].  False for a byte that does not start a valid
// sequence (stray continuation, truncated, overlong, surrogate or beyond U+10FFFF).
bool DecodeUtf8(std::string_view text, size_t pos, char32_t& codePoint, size_t& length);
// The whole text is valid UTF-8.
bool IsValidUtf8(std::string_view text);
// Decodes the text; each malformed, overlong, surrogate or truncated sequence becomes one
// U+FFFD, so text from any file draws something visible instead of failing.
std::u32string DecodeUtf8Lossy(std::string_view text);
// Appends the encoding of a Unicode scalar value.
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace engine
