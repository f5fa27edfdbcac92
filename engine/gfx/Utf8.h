#pragma once

#include <string>
#include <string_view>

namespace engine::gfx {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes UTF-8; each malformed, overlong, surrogate or truncated sequence becomes one U+FFFD, so
// text from any file draws something visible instead of failing.
std::u32string DecodeUtf8(std::string_view text);

} // namespace engine::gfx
