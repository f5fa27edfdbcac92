/*
 * Empties a store's tables and keeps a process-wide registry that owns every named store.
 */
#include "game/interaction/SaveData.h"

#include <map>
#include <memory>

void SaveData::Reset() {
    boolKeyValuePairLists.Clear();
    intKeyValuePairLists.Clear();
    stringKeyValuePairLists.Clear();
    vector3KeyValuePairLists.Clear();
    quaternionKeyValuePairLists.Clear();
}

SaveData& SaveData::Named(const std::string& name) {
    static std::map<std::string, std::unique_ptr<SaveData>> stores;
    // For a new name operator[] inserts a null pointer, which is filled in below.
    auto& store = stores[name];
    if (!store)
        store = std::make_unique<SaveData>();
    return *store;
}
