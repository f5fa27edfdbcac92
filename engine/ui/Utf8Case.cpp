/*
 * Maps letters between capital and small by code point, and applies that to UTF-8 text. The
 * mapping functions try fixed offsets for the contiguous blocks first, then the alternating
 * ranges, then the tables of single pairs, and return the input when nothing matches. MapUtf8
 * decodes, maps and encodes again.
 */
#include "engine/ui/Utf8Case.h"

namespace engine {

namespace {

bool InRange(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

bool IsOdd(char32_t c) {
    return (c & 1) != 0;
}

// Blocks where capital and small letters alternate: capitals on even code points when
// capitalEven, else on odd ones.
struct AlternatingRange {
    char32_t first, last;
    bool capitalEven;
};

// Each range starts on a capital and ends on its small letter, so a step of one stays inside.
// 0x0130 and 0x0131 are left out because they do not pair with each other; the one-way tables hold
// them.
constexpr AlternatingRange kAlternating[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true}, {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x0370, 0x0373, true}, {0x0376, 0x0377, true},  {0x03D8, 0x03EF, true},
    {0x03F7, 0x03F8, false}, {0x03FA, 0x03FB, true}, {0x0460, 0x0481, true},  {0x048A, 0x04BF, true},
    {0x04C1, 0x04CE, false}, {0x04D0, 0x04FF, true},
};

// Pairs that follow no block rule.
struct CasePair {
    char32_t upper, lower;
};

constexpr CasePair kPairs[] = {
    {0x0178, 0x00FF}, {0x037F, 0x03F3}, {0x0386, 0x03AC}, {0x038C, 0x03CC},
    {0x038E, 0x03CD}, {0x038F, 0x03CE}, {0x03CF, 0x03D7}, {0x03F9, 0x03F2},
    {0x03FD, 0x037B}, {0x03FE, 0x037C}, {0x03FF, 0x037D}, {0x04C0, 0x04CF},
};

// Small letters whose capital is shared with another small letter, or lies outside these
// blocks; they only map one way.
constexpr CasePair kToUpperOnly[] = {
    {0x039C, 0x00B5}, {0x0049, 0x0131}, {0x0053, 0x017F}, {0x03A3, 0x03C2},
    {0x0392, 0x03D0}, {0x0398, 0x03D1}, {0x03A6, 0x03D5}, {0x03A0, 0x03D6},
    {0x039A, 0x03F0}, {0x03A1, 0x03F1}, {0x0395, 0x03F5},
};
// The small letters here already have another capital: 0x0130 becomes 'i', which goes back up to
// 'I'.
constexpr CasePair kToLowerOnly[] = {{0x0130, 0x0069}, {0x03F4, 0x03B8}};

} // namespace

char32_t ToUpperCodePoint(char32_t c) {
    // 0x00F7 is the division sign, not a letter. 0x00FF is outside the range because its capital,
    // 0x0178, is found in kPairs.
    if (InRange(c, 'a', 'z') || (InRange(c, 0x00E0, 0x00FE) && c != 0x00F7))
        return c - 0x20;
    // Final sigma, 0x03C2, would land on the unassigned 0x03A2; kToUpperOnly sends it to 0x03A3
    // instead.
    if (InRange(c, 0x03B1, 0x03CB) && c != 0x03C2) // Greek small alpha to upsilon with dialytika
        return c - 0x20;
    if (InRange(c, 0x03AD, 0x03AF))
        return c - 0x25;
    if (InRange(c, 0x0430, 0x044F))
        return c - 0x20;
    if (InRange(c, 0x0450, 0x045F))
        return c - 0x50;
    // A small letter has the opposite parity to its capital: 0x0101 is odd in a capitalEven range,
    // so it becomes 0x0100.
    for (const auto& r : kAlternating)
        if (InRange(c, r.first, r.last) && IsOdd(c) == r.capitalEven)
            return c - 1;
    for (const auto& p : kPairs)
        if (p.lower == c)
            return p.upper;
    for (const auto& p : kToUpperOnly)
        if (p.lower == c)
            return p.upper;
    return c;
}

char32_t ToLowerCodePoint(char32_t c) {
    // 0x00D7 is the multiplication sign and has no small form.
    if (InRange(c, 'A', 'Z') || (InRange(c, 0x00C0, 0x00DE) && c != 0x00D7))
        return c + 0x20;
    if (InRange(c, 0x0391, 0x03AB) && c != 0x03A2) // Greek capital alpha to upsilon with dialytika
        return c + 0x20;
    if (InRange(c, 0x0388, 0x038A))
        return c + 0x25;
    if (InRange(c, 0x0410, 0x042F))
        return c + 0x20;
    if (InRange(c, 0x0400, 0x040F))
        return c + 0x50;
    for (const auto& r : kAlternating)
        if (InRange(c, r.first, r.last) && IsOdd(c) != r.capitalEven && c + 1 <= r.last)
            return c + 1;
    for (const auto& p : kPairs)
        if (p.upper == c)
            return p.lower;
    for (const auto& p : kToLowerOnly)
        if (p.upper == c)
            return p.lower;
    return c;
}

namespace {

template <class Map> std::string MapUtf8(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t c;
        size_t length;
        if (!DecodeUtf8(text, pos, c, length)) {
            // Moves on by one byte only, so that a valid sequence starting right after a bad byte
            // is still decoded.
            out += text[pos++];
            continue;
        }
        // The encoded length may change: 0x0131 takes two bytes, its capital 'I' one.
        const char32_t mapped = map(c);
        if (mapped == c)
            out.append(text.substr(pos, length));
        else
            AppendUtf8(out, mapped);
        pos += length;
    }
    return out;
}

} // namespace

std::string ToUpperUtf8(std::string_view text) {
    return MapUtf8(text, ToUpperCodePoint);
}

std::string ToLowerUtf8(std::string_view text) {
    return MapUtf8(text, ToLowerCodePoint);
}

} // namespace engine
