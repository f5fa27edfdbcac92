/*
 * Turns the content of a language file into a table of texts by key. ParseLanguageFile cuts the
 * content into lines, and AddLine splits each one and either stores its text or notes a repeated
 * key. Keys go through FirstLetterToLower on the way in, so a lookup has to use that form too.
 */
#include "game/text/LanguageFile.h"

#include "engine/ui/Utf8Case.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineBreakTag = "<br>";

std::string ExpandLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    // For "a<br>b", tag is 1 and pos becomes 5, so the append after the loop adds just "b".
    for (size_t tag; (tag = text.find(kLineBreakTag, pos)) != std::string_view::npos;
         pos = tag + kLineBreakTag.size()) {
        out.append(text.substr(pos, tag - pos));
        out.push_back('\n');
    }
    out.append(text.substr(pos));
    return out;
}

void AddLine(std::string_view line, LanguageTable& table) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    std::string key = FirstLetterToLower(line.substr(0, equals));
    // The entry goes in empty, so a repeated key cannot replace the kept text; a key written three
    // times is listed twice.
    auto [entry, added] = table.texts.try_emplace(std::move(key));
    if (!added) {
        table.repeatedKeys.push_back(entry->first);
        return;
    }
    entry->second = ExpandLineBreaks(line.substr(equals + 1));
}

} // namespace

LanguageTable ParseLanguageFile(std::string_view content) {
    if (content.starts_with(kByteOrderMark))
        content.remove_prefix(kByteOrderMark.size());
    LanguageTable table;
    while (!content.empty()) {
        const size_t end = content.find('\n');
        AddLine(content.substr(0, end), table);
        // On a last line without a line feed, end + 1 would wrap to 0 and the loop would not
        // finish.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    }
    return table;
}

std::string FirstLetterToLower(std::string_view text) {
    char32_t first;
    size_t length;
    if (text.empty() || !engine::DecodeUtf8(text, 0, first, length) || length == text.size())
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 1);
    engine::AppendUtf8(out, engine::ToLowerCodePoint(first));
    out.append(text.substr(length));
    return out;
}
