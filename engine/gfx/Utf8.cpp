#include "engine/gfx/Utf8.h"

#include "engine/core/Utf8.h"

namespace engine::gfx {

namespace {
// How many bytes a lead byte announces; 1 for a byte that cannot start a sequence.
std::size_t AnnouncedLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}
} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = 0;
        std::size_t length = 0;
        if (engine::DecodeUtf8(text, i, code, length)) {
            out.push_back(code);
            i += length;
            continue;
        }
        // One replacement for the broken sequence: its lead and the continuation bytes it took.
        const std::size_t announced = AnnouncedLength(static_cast<unsigned char>(text[i]));
        std::size_t taken = 1;
        while (taken < announced && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80)
            ++taken;
        out.push_back(kReplacementCharacter);
        i += taken;
    }
    return out;
}

} // namespace engine::gfx
