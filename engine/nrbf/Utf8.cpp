/*
 * Checks and converts UTF-8 one sequence at a time. IsValid takes each length from the lead byte
 * and leaves the strict checks to Decode; Append applies the same scalar test before encoding.
 */
#include "engine/nrbf/Utf8.h"

#include "engine/core/Utf8.h"

namespace nrbf::utf8 {
namespace {

bool IsScalar(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Indexed by sequence length; a smaller result is an overlong form, as C0 80 decodes to 0, below
// 0x80.
constexpr char32_t kSmallestOf[5] = {0, 0, 0x80, 0x800, 0x10000};

} // namespace

std::size_t SequenceLength(std::uint8_t lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

std::optional<char32_t> Decode(std::span<const std::uint8_t> sequence) {
    if (sequence.empty() || SequenceLength(sequence[0]) != sequence.size())
        return std::nullopt;
    if (sequence.size() == 1)
        return sequence[0];
    // The mask drops the lead's length bits: E2 & (0x7F >> 3) gives 2, and 82 AC extend it to
    // 0x20AC.
    char32_t c = sequence[0] & (0x7F >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        if ((sequence[i] & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (sequence[i] & 0x3F);
    }
    if (c < kSmallestOf[sequence.size()] || !IsScalar(c))
        return std::nullopt;
    return c;
}

bool IsValid(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = SequenceLength(bytes[i]);
        // A sequence cut off by the end of the text is refused before Decode could read past it.
        if (length == 0 || length > text.size() - i || !Decode({bytes + i, length}))
            return false;
        i += length;
    }
    return true;
}

bool Append(char32_t c, std::string& out) {
    if (!IsScalar(c))
        return false;
    engine::AppendUtf8(out, c);
    return true;
}

} // namespace nrbf::utf8
