/*
 * Format parses the source into a JSON type that keeps keys in written order, then Write lays the
 * tree out recursively, and Inline supplies the one-line text whenever a value may stay on one
 * line. A guard watches the parse for repeated keys, which the finished tree could no longer show.
 * Parse errors, repeated keys and text that cannot be written all come back as an error in the
 * Result, not as an exception.
 */
#include "tools/format/CompactJson.h"

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace compact_json {
namespace {

using Json = nlohmann::ordered_json;

bool IsNumberArray(const Json& value) {
    if (!value.is_array() || value.empty())
        return false;
    for (const Json& element : value)
        if (!element.is_number())
            return false;
    return true;
}

// Used for keys too, so that they are quoted and escaped like any string. The strict handler
// throws on invalid UTF-8, which Format catches.
std::string Scalar(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
}

// The single-line text of a value.
std::string Inline(const Json& value) {
    if (value.is_array()) {
        if (value.empty())
            return "[]";
        std::string out = "[";
        for (size_t i = 0; i < value.size(); ++i)
            out += (i ? ", " : "") + Inline(value[i]);
        return out + "]";
    }
    if (value.is_object()) {
        if (value.empty())
            return "{}";
        std::string out = "{ ";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            out += (first ? "" : ", ") + Scalar(Json(key)) + ": " + Inline(member);
            first = false;
        }
        return out + " }";
    }
    return Scalar(value);
}

// Writes value whose first line already holds `used` columns (indent and any key); `indent` is
// the indentation of the value's own line.
void Write(const Json& value, int indent, size_t used, std::string& out) {
    const bool container = value.is_array() || value.is_object();
    // Number arrays take this path however long they are, so they may pass the line width.
    if (!container || value.empty() || IsNumberArray(value)) {
        out += Inline(value);
        return;
    }
    const std::string line = Inline(value);
    // With 4 columns used, a text of 95 fits (4 + 95 + 1 = 100) and one of 96 is broken up. The
    // comma is counted even for a last member, which has none.
    if (used + line.size() + 1 <= static_cast<size_t>(kLineWidth)) { // +1 for a trailing comma
        out += line;
        return;
    }
    const std::string inner(static_cast<size_t>(indent + 2), ' ');
    out += value.is_array() ? "[\n" : "{\n";
    size_t index = 0;
    // For an array, items() gives the index as key, which is not written.
    for (const auto& [key, member] : value.items()) {
        out += inner;
        size_t prefix = inner.size();
        if (value.is_object()) {
            const std::string name = Scalar(Json(key)) + ": ";
            out += name;
            prefix += name.size();
        }
        Write(member, indent + 2, prefix, out);
        out += ++index < value.size() ? ",\n" : "\n";
    }
    out += std::string(static_cast<size_t>(indent), ' ') + (value.is_array() ? "]" : "}");
}

// Rejects an object that names a key twice: the parser would keep only the last one and the
// formatter would silently drop the other.
struct DuplicateKeyGuard {
    // One set of keys for each object still open, innermost last, so the same key in a nested or
    // neighbouring object is no duplicate.
    std::vector<std::set<std::string>> open;
    std::string duplicate;

    bool operator()(int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            open.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            open.pop_back();
            break;
        case Json::parse_event_t::key:
            if (!open.back().insert(parsed.get<std::string>()).second && duplicate.empty())
                duplicate = parsed.get<std::string>();
            break;
        default:
            break;
        }
        // True keeps the value and lets the parse go on; Format looks at duplicate once it has
        // ended.
        return true;
    }
};

} // namespace

Result Format(const std::string& source) {
    Result result;
    DuplicateKeyGuard guard;
    Json root;
    try {
        // The parser stores its callback by value, so without std::ref a copy would record the
        // duplicate and guard would stay empty. The last two arguments make syntax errors throw
        // and make comments in the source an error.
        root = Json::parse(source, std::ref(guard), true, false);
    } catch (const Json::exception& e) {
        result.error = e.what();
        return result;
    }
    if (!guard.duplicate.empty()) {
        result.error = "key \"" + guard.duplicate + "\" is written twice in one object";
        return result;
    }
    try {
        Write(root, 0, 0, result.text);
    } catch (const Json::exception& e) { // invalid UTF-8 in a string
        result.error = e.what();
        return result;
    }
    result.text += "\n";
    result.ok = true;
    return result;
}

} // namespace compact_json
