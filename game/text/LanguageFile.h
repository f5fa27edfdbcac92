#pragma once
// The language file: one "key=text" entry per line.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct LanguageTable {
    std::unordered_map<std::string, std::string> texts;
    // Keys written more than once, in file order; the first text of each is the one kept.
    std::vector<std::string> repeatedKeys;
};

// Lines end at a line feed; one carriage return before it is dropped, and so is a UTF-8 byte-order
// mark at the start of the file.  The key is what comes before the first "=" (first letter
// lowered, see FirstLetterToLower), the text everything after it, with "<br>" turned into a line
// feed.  Lines without "=" are skipped.
LanguageTable ParseLanguageFile(std::string_view content);

// The text with its first character in lower case, so "PlayButton" and "playButton" name the same
// entry.  Texts of fewer than two characters (code points) are returned unchanged, and so is a
// first byte that does not start a valid UTF-8 sequence.
std::string FirstLetterToLower(std::string_view text);
