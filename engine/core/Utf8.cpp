/*
 * Converts between UTF-8 bytes and code points, one character per call. Decoding is strict and
 * writes its outputs only on success, so a caller must choose its own step past a bad byte;
 * encoding trusts its input to be a valid scalar value.
 */
#include "engine/core/Utf8.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}
bool InRange(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}
} // namespace

// The caller must keep pos below text.size(), as the lead byte is read unchecked. For E2 82 AC the
// lead gives 2, the next byte 130 and the last 8364, which is U+20AC with length 3.
bool DecodeUtf8(std::string_view text, size_t pos, char32_t& codePoint, size_t& length) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        codePoint = lead;
        length = 1;
        return true;
    }
    size_t n;
    char32_t c;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        n = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        return false;
    }
    if (pos + n > text.size())
        return false;
    for (size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(b))
            return false;
        c = (c << 6) | (b & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. Leads F5 to F7 pass the
    // mask above and are stopped here by the upper limit.
    if (c < minimum || c > 0x10FFFF || InRange(c, 0xD800, 0xDFFF))
        return false;
    codePoint = c;
    length = n;
    return true;
}

// Splits the value into groups of six bits, highest first: U+00E9 becomes C3 A9.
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
