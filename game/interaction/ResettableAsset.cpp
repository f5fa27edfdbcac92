/*
 * Turns a name given by a scene into a resettable object, testing the fixed name first and the
 * store prefix second.
 */
#include "game/interaction/ResettableAsset.h"

#include "engine/core/Log.h"
#include "game/interaction/AllConditions.h"
#include "game/interaction/SaveData.h"

namespace {
constexpr std::string_view SAVE_DATA_PREFIX = "SaveData/";
}

ResettableAsset* ResettableAsset::Find(const std::string& name) {
    if (name == "AllConditions")
        return AllConditions::instance();
    // The prefix alone names no store, so it falls through to the warning.
    if (name.starts_with(SAVE_DATA_PREFIX) && name.size() > SAVE_DATA_PREFIX.size())
        return &SaveData::Named(name.substr(SAVE_DATA_PREFIX.size()));
    engine::Log::Warning("No resettable asset \"" + name + "\"");
    return nullptr;
}
