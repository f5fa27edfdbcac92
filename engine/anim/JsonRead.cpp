/*
 * Typed getters for one JSON object that refuse bad input by throwing through Fail. The required
 * forms of String and Number only test that the key exists, then hand over to the forms with a
 * fallback, so the check of the kind is in one place. A fallback stands in for an absent key only:
 * null or a value of another kind still fails.
 */
#include "engine/anim/JsonRead.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Checks names only: an allowed key may be absent, and its value is left to the getters.
void JsonRead::Object(const nlohmann::json& j, std::initializer_list<const char*> allowedKeys) const {
    if (!j.is_object())
        Fail("expects a JSON object");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::none_of(allowedKeys.begin(), allowedKeys.end(),
                         [&](const char* k) { return it.key() == k; }))
            Fail("unknown key \"" + it.key() + "\"");
}

// The result refers into j, so j must outlive it. An empty array is accepted.
const nlohmann::json& JsonRead::Array(const nlohmann::json& j, const char* key) const {
    const auto it = j.find(key);
    if (it == j.end())
        Fail(std::string("\"") + key + "\" is missing");
    if (!it->is_array())
        Fail(std::string("\"") + key + "\" expects an array");
    return *it;
}

std::string JsonRead::String(const nlohmann::json& j, const char* key) const {
    if (!j.contains(key))
        Fail(std::string("\"") + key + "\" is missing");
    // The key is known to exist here, so the empty fallback is never returned.
    return String(j, key, "");
}

std::string JsonRead::String(const nlohmann::json& j, const char* key, const std::string& fallback) const {
    const auto it = j.find(key);
    if (it == j.end())
        return fallback;
    if (!it->is_string())
        Fail(std::string("\"") + key + "\" expects a string");
    return it->get<std::string>();
}

float JsonRead::Number(const nlohmann::json& j, const char* key) const {
    if (!j.contains(key))
        Fail(std::string("\"") + key + "\" is missing");
    return Number(j, key, 0);
}

float JsonRead::Number(const nlohmann::json& j, const char* key, float fallback) const {
    const auto it = j.find(key);
    if (it == j.end())
        return fallback;
    // Whole numbers pass too; 3 is read as 3.0f.
    if (!it->is_number())
        Fail(std::string("\"") + key + "\" expects a number");
    return it->get<float>();
}

bool JsonRead::Bool(const nlohmann::json& j, const char* key, bool fallback) const {
    const auto it = j.find(key);
    if (it == j.end())
        return fallback;
    if (!it->is_boolean())
        Fail(std::string("\"") + key + "\" expects true or false");
    return it->get<bool>();
}

} // namespace engine
