/*
 * Fills the fields of an object from one JSON object, driven by calls that name each field. Each
 * read goes through Take, which notes the key as used; a missing key leaves the field's present
 * value alone, so defaults survive. After the last field, CheckAllKeysUsed reports the keys nobody
 * asked for. Structs and lists of structs get a nested reader with a longer context, while
 * references are checked here but only queued, for assigning later.
 */
#include "engine/assets/JsonFieldReader.h"

#include "engine/assets/PrefabExpander.h"
#include "engine/assets/SceneLoader.h"

#include <cstdlib>

namespace engine {

using nlohmann::json;

// Keeps a reference to the JSON object, so that object must outlive the reader. Ignored keys start
// out as used, which is what keeps CheckAllKeysUsed from rejecting them.
JsonFieldReader::JsonFieldReader(const json& object, std::string context, std::vector<PendingRef>* refs,
                                 std::set<std::string> ignoredKeys)
    : object_(object), context_(std::move(context)), refs_(refs), used_(std::move(ignoredKeys)) {
    if (!object_.is_object())
        throw SceneError(context_ + ": expected an object");
}

void JsonFieldReader::Fail(const std::string& field, const std::string& message) const {
    throw SceneError(context_ + ": field \"" + field + "\": " + message);
}

// Call it once the fields have been visited: a key not yet taken counts as unknown.
void JsonFieldReader::CheckAllKeysUsed() const {
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (!used_.count(it.key()))
            throw SceneError(context_ + ": unknown field \"" + it.key() + "\"");
}

// Null means the key is absent. A key written as JSON null still gives a pointer, so it goes on to
// the caller's kind check instead of counting as left out.
const json* JsonFieldReader::Take(const char* name) {
    auto it = object_.find(name);
    if (it == object_.end())
        return nullptr;
    used_.insert(name);
    return &*it;
}

void JsonFieldReader::Field(const char* name, bool& value) {
    if (const json* j = Take(name)) {
        if (!j->is_boolean())
            Fail(name, "expects true or false");
        value = j->get<bool>();
    }
}

void JsonFieldReader::Field(const char* name, int& value) {
    if (const json* j = Take(name)) {
        // The parser stores 3.0 as a floating-point number, so it is refused here, whereas a float
        // field takes both 3 and 3.0.
        if (!j->is_number_integer())
            Fail(name, "expects an integer");
        value = j->get<int>();
    }
}

void JsonFieldReader::Field(const char* name, float& value) {
    if (const json* j = Take(name)) {
        if (!j->is_number())
            Fail(name, "expects a number");
        value = j->get<float>();
    }
}

void JsonFieldReader::Field(const char* name, std::string& value) {
    if (const json* j = Take(name)) {
        if (!j->is_string())
            Fail(name, "expects a string");
        value = j->get<std::string>();
    }
}

// V needs a constructor from one scalar and at least n components. The length must match exactly;
// short arrays are not padded.
template <class V> V JsonFieldReader::ReadVector(const char* name, const json& j, int n) {
    V out(0);
    if (!j.is_array() || static_cast<int>(j.size()) != n)
        Fail(name, "expects an array of " + std::to_string(n) + " numbers");
    for (int i = 0; i < n; ++i) {
        if (!j[static_cast<size_t>(i)].is_number())
            Fail(name, "expects an array of " + std::to_string(n) + " numbers");
        out[i] = j[static_cast<size_t>(i)].get<float>();
    }
    return out;
}

void JsonFieldReader::Field(const char* name, Vec2& value) {
    if (const json* j = Take(name))
        value = ReadVector<Vec2>(name, *j, 2);
}

void JsonFieldReader::Field(const char* name, Vec3& value) {
    if (const json* j = Take(name))
        value = ReadVector<Vec3>(name, *j, 3);
}

void JsonFieldReader::Field(const char* name, Vec4& value) {
    const json* j = Take(name);
    if (!j)
        return;
    // Colours may be written "#rrggbb" or "#rrggbbaa", or as three or four numbers.
    if (j->is_string()) {
        const std::string s = j->get<std::string>();
        // The length counts the '#': 7 is three pairs of digits, 9 adds a fourth pair for alpha.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            Fail(name, "expects a colour \"#rrggbb\" or \"#rrggbbaa\"");
        // Checked before converting, because strtol stops quietly at a bad character and would
        // turn "zz" into 0.
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i])))
                Fail(name, "expects a colour \"#rrggbb\" or \"#rrggbbaa\"");
        // Turns the two digits at a position into 0 to 1. "#ff8000" gives 255/255 = 1, 128/255 =
        // about 0.502 and 0, with alpha 1 as there is no fourth pair.
        auto byte = [&](size_t at) {
            return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        value = Vec4(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f);
    } else if (j->is_array() && j->size() == 3) {
        // Three numbers are an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
        value = Vec4(ReadVector<Vec3>(name, *j, 3), 1.0f);
    } else {
        // Other kinds of value land here too, and ReadVector refuses them with its message about 4
        // numbers.
        value = ReadVector<Vec4>(name, *j, 4);
    }
}

void JsonFieldReader::Field(const char* name, std::vector<int>& value) {
    if (const json* j = Take(name)) {
        if (!j->is_array())
            Fail(name, "expects an array of integers");
        // A list in the file replaces the default list instead of adding to it; an empty array
        // therefore empties the field.
        value.clear();
        for (const auto& e : *j) {
            if (!e.is_number_integer())
                Fail(name, "expects an array of integers");
            value.push_back(e.get<int>());
        }
    }
}

void JsonFieldReader::Field(const char* name, std::vector<float>& value) {
    if (const json* j = Take(name)) {
        if (!j->is_array())
            Fail(name, "expects an array of numbers");
        value.clear();
        for (const auto& e : *j) {
            if (!e.is_number())
                Fail(name, "expects an array of numbers");
            value.push_back(e.get<float>());
        }
    }
}

void JsonFieldReader::Field(const char* name, std::vector<std::string>& value) {
    if (const json* j = Take(name)) {
        if (!j->is_array())
            Fail(name, "expects an array of strings");
        value.clear();
        for (const auto& e : *j) {
            if (!e.is_string())
                Fail(name, "expects an array of strings");
            value.push_back(e.get<std::string>());
        }
    }
}

void JsonFieldReader::Field(const char* name, std::vector<Vec3>& value) {
    if (const json* j = Take(name)) {
        if (!j->is_array())
            Fail(name, "expects an array of [x, y, z] points");
        value.clear();
        // The points go through ReadVector, so one with two or four numbers fails the whole field.
        for (const auto& e : *j)
            value.push_back(ReadVector<Vec3>(name, e, 3));
    }
}

// Accepts a name or its position in names: with names {"A", "B", "C"}, both "B" and 1 set index to
// 1. Matching is case-sensitive.
void JsonFieldReader::EnumField(const char* name, int& index, const std::vector<const char*>& names) {
    const json* j = Take(name);
    if (!j)
        return;
    if (j->is_string()) {
        const std::string s = j->get<std::string>();
        for (size_t i = 0; i < names.size(); ++i)
            if (s == names[i]) {
                index = static_cast<int>(i);
                return;
            }
        // Reached only when no name matched. Fail does not return, so a string never gets to the
        // number check below.
        std::string allowed;
        for (const char* n : names)
            allowed += std::string(allowed.empty() ? "" : ", ") + n;
        Fail(name, "\"" + s + "\" is not one of " + allowed);
    }
    if (!j->is_number_integer() || j->get<int>() < 0 || j->get<int>() >= static_cast<int>(names.size()))
        Fail(name, "expects one of the names of the enumeration");
    index = j->get<int>();
}

// Checks one reference and packs it with its assign callback and an error context, without looking
// up the target. Callers decide whether to queue it.
PendingRef JsonFieldReader::ReadRef(const std::string& field, const json& j,
                                    std::function<bool(Object*)> assign) {
    PendingRef ref;
    ref.assign = std::move(assign);
    ref.context = context_ + ": field \"" + field + "\"";
    // The path stays empty, which is how callers know to queue nothing; assign is then not called.
    if (j.is_null())
        return ref; // an explicit empty reference
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
        Fail(field, "expects a reference {\"ref\": \"Path/To/Object\"} or null");
    ref.path = j["ref"].get<std::string>();
    if (j.contains("component")) {
        if (!j["component"].is_string())
            Fail(field, "\"component\" expects a type name");
        ref.componentType = j["component"].get<std::string>();
    }
    // The scope is present when PrefabExpander tagged the reference; otherwise it stays 0, the
    // file being loaded.
    if (const auto scope = j.find(PrefabExpander::kScopeKey); scope != j.end() && scope->is_number_integer())
        ref.scope = scope->get<int>();
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "ref" && it.key() != "component" && it.key() != PrefabExpander::kScopeKey)
            Fail(field, "unknown key \"" + it.key() + "\" in a reference");
    return ref;
}

void JsonFieldReader::RefField(const char* name, Assign assign) {
    if (const json* j = Take(name)) {
        PendingRef ref = ReadRef(name, *j, std::move(assign));
        // Without a list to queue into, the reference is still checked for form and then dropped.
        if (refs_ && !ref.path.empty())
            refs_->push_back(std::move(ref));
    }
}

void JsonFieldReader::RefListField(const char* name, std::function<void(size_t)> resize,
                                   std::function<bool(size_t, Object*)> assign) {
    const json* j = Take(name);
    if (!j)
        return;
    if (!j->is_array())
        Fail(name, "expects an array of references");
    // Sized up front so that each index has its slot by the time the queued callbacks run.
    resize(j->size());
    for (size_t i = 0; i < j->size(); ++i) {
        // Captures copies of assign and i, since the callback runs after this loop has ended. A
        // null element queues nothing but keeps its place, so later indices do not shift.
        PendingRef ref = ReadRef(name, (*j)[i], [assign, i](Object* o) { return assign(i, o); });
        ref.context += "[" + std::to_string(i) + "]";
        if (refs_ && !ref.path.empty())
            refs_->push_back(std::move(ref));
    }
}

void JsonFieldReader::StructField(const char* name, std::function<void(FieldVisitor&)> reflect) {
    if (const json* j = Take(name)) {
        // Shares refs_, so references inside the struct join the same queue. The context grows by
        // the field name, and ignored keys are not handed down.
        JsonFieldReader nested(*j, context_ + "." + name, refs_);
        reflect(nested);
        nested.CheckAllKeysUsed();
    }
}

// The size callback goes unnamed because the JSON array sets the count when reading.
void JsonFieldReader::StructListField(const char* name, std::function<void(size_t)> resize,
                                      std::function<size_t()>,
                                      std::function<void(size_t, FieldVisitor&)> reflect) {
    const json* j = Take(name);
    if (!j)
        return;
    if (!j->is_array())
        Fail(name, "expects an array of records");
    resize(j->size());
    for (size_t i = 0; i < j->size(); ++i) {
        JsonFieldReader nested((*j)[i], context_ + "." + name + "[" + std::to_string(i) + "]", refs_);
        reflect(i, nested);
        // Checked per record, so an unknown key is reported with its index, such as "parts[2]".
        nested.CheckAllKeysUsed();
    }
}

} // namespace engine
