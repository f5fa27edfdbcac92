// Any bytes read as a language file give a table, never a fault, and the table keeps the
// promises its look-ups rely on.
#include "game/text/LanguageFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const auto table = ParseLanguageFile(content);
    size_t lines = content.empty() ? 0 : 1;
    for (char c : content)
        lines += c == '\n';
    if (table.texts.size() + table.repeatedKeys.size() > lines)
        std::abort();
    for (const auto& [key, text] : table.texts) {
        // Keys are stored as look-ups ask for them, and no tag survives in a text.
        if (FirstLetterToLower(key) != key || text.find("<br>") != std::string::npos ||
            key.find('=') != std::string::npos || key.find('\n') != std::string::npos)
            std::abort();
    }
    return 0;
}
