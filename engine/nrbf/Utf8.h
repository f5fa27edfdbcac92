#pragma once
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nrbf::utf8 {

bool IsValid(std::string_view text);

// Length of the sequence a lead byte starts (1 to 4), or 0 when it cannot start one.
std::size_t SequenceLength(std::uint8_t lead);

// Decodes one whole sequence; empty when it is not exactly one valid scalar value.
std::optional<char32_t> Decode(std::span<const std::uint8_t> sequence);

// Appends the encoding of a scalar value; false (and nothing appended) for a surrogate or > U+10FFFF.
bool Append(char32_t scalar, std::string& out);

} // namespace nrbf::utf8
