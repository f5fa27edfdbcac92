#pragma once

#include "engine/assets/FieldVisitor.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace engine {

// A reference found while reading, resolved once every object of the file exists.
struct PendingRef {
    std::string path;
    std::string componentType; // empty: the object itself (or whatever the field's type accepts)
    std::function<bool(Object*)> assign;
    std::string context;
    int scope = 0; // the prefab copy whose root the path starts from; 0: the file being loaded
};

// Sets fields from one JSON object; wrong kinds and unknown keys are errors naming the context.
class JsonFieldReader : public FieldVisitor {
public:
    // refs may be null: references are then checked but not kept. ignoredKeys are those the caller
    // reads by itself, so they don't count as unknown.
    JsonFieldReader(const nlohmann::json& object, std::string context, std::vector<PendingRef>* refs,
                    std::set<std::string> ignoredKeys = {});
    // Throws SceneError for keys that no field claimed.
    void CheckAllKeysUsed() const;
    // For a key that the caller handles after construction, outside the Field calls.
    void MarkUsed(const std::string& key) { used_.insert(key); }

    using FieldVisitor::Field;
    // These overrides would hide the base class's templates for enumerations and references, hence
    // the using declaration above.
    void Field(const char* name, bool& value) override;
    void Field(const char* name, int& value) override;
    void Field(const char* name, float& value) override;
    void Field(const char* name, std::string& value) override;
    void Field(const char* name, Vec2& value) override;
    void Field(const char* name, Vec3& value) override;
    void Field(const char* name, Vec4& value) override;
    void Field(const char* name, std::vector<int>& value) override;
    void Field(const char* name, std::vector<float>& value) override;
    void Field(const char* name, std::vector<std::string>& value) override;
    void Field(const char* name, std::vector<Vec3>& value) override;

    // Public so that an owner can report its own findings under the same context.
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const;

protected:
    void EnumField(const char* name, int& index, const std::vector<const char*>& names) override;
    void RefField(const char* name, Assign assign) override;
    void RefListField(const char* name, std::function<void(size_t)> resize,
                      std::function<bool(size_t, Object*)> assign) override;
    void StructField(const char* name, std::function<void(FieldVisitor&)> reflect) override;
    void StructListField(const char* name, std::function<void(size_t)> resize, std::function<size_t()> size,
                         std::function<void(size_t, FieldVisitor&)> reflect) override;

private:
    const nlohmann::json* Take(const char* name);
    PendingRef ReadRef(const std::string& field, const nlohmann::json& value,
                       std::function<bool(Object*)> assign);
    // Defined in the .cpp file, so it can be used only there.
    template <class V> V ReadVector(const char* name, const nlohmann::json& value, int n);

    // Not a copy: the JSON must outlive the reader.
    const nlohmann::json& object_;
    std::string context_;
    std::vector<PendingRef>* refs_;
    // Keys claimed so far, starting with the ignored ones.
    std::set<std::string> used_;
};

} // namespace engine
