/*
 * Converts between UTF-8 bytes and code points. Strict validation and lossy decoding both walk the
 * text with DecodeUtf8, which moves them on by the length it reports. They differ on a bad
 * sequence: the first stops, the second substitutes a replacement character and goes on.
 */
#include "engine/core/Utf8.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}
// Indexed by sequence length; a smaller value is an overlong form, so C0 80, which decodes to 0,
// is rejected.
constexpr char32_t kSmallestOfLength[5] = {0, 0, 0x80, 0x800, 0x10000};
} // namespace

bool IsUnicodeScalar(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Zero means the byte cannot start a sequence, as with a stray continuation byte.
size_t Utf8SequenceLength(unsigned char lead) {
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

// Needs pos < text.size(); the outputs are written only on success.
bool DecodeUtf8(std::string_view text, size_t pos, char32_t& codePoint, size_t& length) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const size_t n = Utf8SequenceLength(lead);
    if (n == 0 || n > text.size() - pos)
        return false;
    // The shift strips the length bits: for E2 82 AC, n is 3, the mask 0x0F leaves 2, and the loop
    // yields 0x82, then 0x20AC.
    char32_t c = n == 1 ? lead : lead & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(b))
            return false;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < kSmallestOfLength[n] || !IsUnicodeScalar(c))
        return false;
    codePoint = c;
    length = n;
    return true;
}

bool IsValidUtf8(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t c;
        size_t length;
        if (!DecodeUtf8(text, pos, c, length))
            return false;
        pos += length;
    }
    return true;
}

std::u32string DecodeUtf8Lossy(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        size_t length = 0;
        if (DecodeUtf8(text, pos, c, length)) {
            out.push_back(c);
            pos += length;
            continue;
        }
        // One replacement for the broken sequence: its lead and the continuation bytes it took.
        const size_t announced = Utf8SequenceLength(static_cast<unsigned char>(text[pos]));
        // Starting at one guarantees progress. E2 82 41 takes two bytes, so the 41 still decodes
        // as "A".
        size_t taken = 1;
        while (taken < announced && pos + taken < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[pos + taken])))
            ++taken;
        out.push_back(kReplacementCharacter);
        pos += taken;
    }
    return out;
}

// Does not check c, so surrogates would be encoded too; 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace engine
