/*
 * Checks the text a promotion configuration supplies before the game uses it as a file name, a
 * store address or a caption. The first two are refused outright when they break a rule, whereas a
 * name is repaired and kept.
 */
#include "game/promo/PromoSafety.h"

#include "engine/platform/Application.h"

#include <algorithm>
#include <cctype>

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool IsSafePictureName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

bool IsAllowedStoreAddress(std::string_view url, const std::vector<std::string>& storeHosts) {
    if (!engine::Application::IsOpenableAddress(std::string(url)))
        return false; // the opener's own rule, so a button that looks live does open
    // The scheme alone is 9 characters, so at least one more must follow it.
    if (StartsWith(url, "market://"))
        return url.size() > 9;
    constexpr std::string_view https = "https://";
    if (!StartsWith(url, https))
        return false;
    const std::string_view rest = url.substr(https.size());
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return std::any_of(storeHosts.begin(), storeHosts.end(),
                       [host](const std::string& allowed) { return EqualsIgnoreCase(host, allowed); });
}

std::string PlainGameName(std::string_view name, size_t maxBytes) {
    std::string plain;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // The unsigned value keeps UTF-8 bytes from 0x80 up, which a signed char would make
        // negative and so drop.
        if (u >= 0x20 && u != 0x7f)
            plain += c;
    }
    if (plain.size() <= maxBytes)
        return plain;
    size_t cut = maxBytes;
    // plain is longer than maxBytes here, so plain[cut] exists. With maxBytes 4, "abcé" has 5
    // bytes and byte 4 continues the 'é', so cut steps back to 3 and "abc" remains.
    while (cut > 0 && (static_cast<unsigned char>(plain[cut]) & 0xC0) == 0x80)
        --cut; // back to the first byte of the character that would be split
    plain.resize(cut);
    return plain;
}
