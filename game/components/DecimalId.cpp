/*
 * Reads a whole string as a decimal int through std::from_chars, without throwing.
 */
#include "game/components/DecimalId.h"

#include <charconv>

std::optional<int> ParseDecimalId(std::string_view text) {
    int id = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, id);
    // "12a" stops early and a number too large for int sets error, so both are refused; "-3" is
    // accepted.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return id;
}
