#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace engine {

// Strict reading of the animation asset files: every problem is a std::runtime_error naming the
// file and the place inside it, and unknown keys are errors (they are usually typos).
class JsonRead {
public:
    explicit JsonRead(std::string context) : context_(std::move(context)) {}

    JsonRead At(const std::string& place) const { return JsonRead(context_ + ": " + place); }
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(context_ + ": " + what);
    }

    void Object(const nlohmann::json& j, std::initializer_list<const char*> allowedKeys) const;
    const nlohmann::json& Array(const nlohmann::json& j, const char* key) const;
    std::string String(const nlohmann::json& j, const char* key) const;
    std::string String(const nlohmann::json& j, const char* key, const std::string& fallback) const;
    float Number(const nlohmann::json& j, const char* key) const;
    float Number(const nlohmann::json& j, const char* key, float fallback) const;
    bool Bool(const nlohmann::json& j, const char* key, bool fallback) const;

private:
    std::string context_;
};

} // namespace engine
