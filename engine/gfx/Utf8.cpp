#include "engine/gfx/Utf8.h"

namespace engine::gfx {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, minimum = 0x10000;
        } else {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        int taken = 1;
        while (taken < length && i + static_cast<std::size_t>(taken) < text.size() &&
               (static_cast<unsigned char>(text[i + static_cast<std::size_t>(taken)]) & 0xC0) == 0x80) {
            code =
                (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(taken)]) & 0x3F);
            ++taken;
        }
        const bool complete = taken == length;
        const bool valid =
            complete && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        out.push_back(valid ? code : kReplacementCharacter);
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

} // namespace engine::gfx
