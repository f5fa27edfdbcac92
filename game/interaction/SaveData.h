#pragma once

#include "engine/core/Math.h"
#include "game/interaction/ResettableAsset.h"

#include <algorithm>
#include <string>
#include <vector>

// Parallel key and value lists of one value type.
template <class T> struct KeyValuePairLists {
    std::vector<std::string> keys;
    std::vector<T> values;

    void Clear() {
        keys.clear();
        values.clear();
    }
    // Replaces the value of a known key, else appends the pair.
    void TrySetValue(const std::string& key, const T& value) {
        auto it = std::find(keys.begin(), keys.end(), key);
        if (it != keys.end()) {
            values[static_cast<size_t>(it - keys.begin())] = value;
            return;
        }
        keys.push_back(key);
        values.push_back(value);
    }
    // False, leaving value as it was, when the key is unknown.
    bool TryGetValue(const std::string& key, T& value) const {
        auto it = std::find(keys.begin(), keys.end(), key);
        if (it == keys.end())
            return false;
        value = values[static_cast<size_t>(it - keys.begin())];
        return true;
    }
};

// A key/value store of scene state, one table per value type.  Stores are named and live for
// the whole run ("SaveData/<name>" to a DataResetter).
class SaveData : public ResettableAsset {
public:
    KeyValuePairLists<bool> boolKeyValuePairLists;
    KeyValuePairLists<int> intKeyValuePairLists;
    KeyValuePairLists<std::string> stringKeyValuePairLists;
    KeyValuePairLists<engine::Vec3> vector3KeyValuePairLists;
    KeyValuePairLists<engine::Quat> quaternionKeyValuePairLists;

    void Save(const std::string& key, bool value) { boolKeyValuePairLists.TrySetValue(key, value); }
    void Save(const std::string& key, int value) { intKeyValuePairLists.TrySetValue(key, value); }
    void Save(const std::string& key, const std::string& value) {
        stringKeyValuePairLists.TrySetValue(key, value);
    }
    void Save(const std::string& key, const engine::Vec3& value) {
        vector3KeyValuePairLists.TrySetValue(key, value);
    }
    void Save(const std::string& key, const engine::Quat& value) {
        quaternionKeyValuePairLists.TrySetValue(key, value);
    }
    bool Load(const std::string& key, bool& value) const {
        return boolKeyValuePairLists.TryGetValue(key, value);
    }
    bool Load(const std::string& key, int& value) const {
        return intKeyValuePairLists.TryGetValue(key, value);
    }
    bool Load(const std::string& key, std::string& value) const {
        return stringKeyValuePairLists.TryGetValue(key, value);
    }
    bool Load(const std::string& key, engine::Vec3& value) const {
        return vector3KeyValuePairLists.TryGetValue(key, value);
    }
    bool Load(const std::string& key, engine::Quat& value) const {
        return quaternionKeyValuePairLists.TryGetValue(key, value);
    }
    void Reset() override;

    // The store with that name, made on first use.
    static SaveData& Named(const std::string& name);
};
