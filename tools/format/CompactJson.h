#pragma once

#include <string>

// The one canonical text of a scene or prefab file: two-space indents, key order as written,
// a number array always on one line, and any other array or object on one line when it fits in
// the width.  Formatting a formatted text gives the same text back.
namespace compact_json {

constexpr int kLineWidth = 100;

struct Result {
    bool ok = false;
    std::string text;  // the canonical text when ok
    std::string error; // the reason when not (syntax, a key written twice in one object)
};

Result Format(const std::string& source);

} // namespace compact_json
