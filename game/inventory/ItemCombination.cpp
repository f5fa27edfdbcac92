/*
 * Turns the JSON table of item combinations into ItemCombination rows. LoadCombinationTable
 * fetches the text through the resource system and hands it to ParseCombinationTable, which checks
 * the overall shape first and then each row by itself. A bad row is logged and left out while the
 * good ones stay, in file order.
 */
#include "game/inventory/ItemCombination.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {
constexpr const char* kTablePath = "inventory/combinations";

bool IsItemId(const nlohmann::json& value) {
    return value.is_string() && !value.get<std::string>().empty();
}
} // namespace

std::vector<ItemCombination> ParseCombinationTable(const std::string& text, const std::string& fileName) {
    std::vector<ItemCombination> table;
    // With exceptions off, a syntax error gives a discarded value, tested below; the last argument
    // lets the file contain comments.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false, true);
    if (root.is_discarded() || !root.is_object() || !root.contains("combinations") ||
        !root["combinations"].is_array()) {
        engine::Log::Error(fileName + ": expected an object with a \"combinations\" list");
        return table;
    }
    int row = 0;
    for (const nlohmann::json& entry : root["combinations"]) {
        // Counted from 1 and before the check, so skipped rows count too and a logged number
        // matches the place in the file.
        ++row;
        // The object test must come first, because value() throws on anything else; a missing id
        // becomes null, which IsItemId refuses.
        const bool valid = entry.is_object() && IsItemId(entry.value("itemId1", nlohmann::json())) &&
                           IsItemId(entry.value("itemId2", nlohmann::json())) && entry.contains("result") &&
                           entry["result"].is_array() && !entry["result"].empty() &&
                           std::all_of(entry["result"].begin(), entry["result"].end(), IsItemId);
        if (!valid) {
            engine::Log::Error(fileName + ": combination " + std::to_string(row) +
                               " needs itemId1, itemId2 and a non-empty result list of item ids; skipped");
            continue;
        }
        table.emplace_back(entry["itemId1"].get<std::string>(), entry["itemId2"].get<std::string>(),
                           entry["result"].get<std::vector<std::string>>());
    }
    return table;
}

std::vector<ItemCombination> LoadCombinationTable() {
    const auto text = engine::Resources::LoadText(kTablePath);
    if (!text) {
        engine::Log::Error(std::string(kTablePath) + ".json is missing: no items combine");
        return {};
    }
    return ParseCombinationTable(*text, std::string(kTablePath) + ".json");
}
