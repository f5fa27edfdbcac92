#pragma once

#include <string>
#include <vector>

// One row of the combination table: two items that make the result items when one is dragged
// onto the other (either way round).
struct ItemCombination {
    std::string itemId1;
    std::string itemId2;
    std::vector<std::string> result;

    ItemCombination(std::string first, std::string second, std::vector<std::string> made)
        : itemId1(std::move(first)), itemId2(std::move(second)), result(std::move(made)) {}

    bool Matches(const std::string& a, const std::string& b) const {
        return (itemId1 == a && itemId2 == b) || (itemId1 == b && itemId2 == a);
    }
};

// The table in assets/inventory/combinations.json, in its order (the first matching row wins).
// A missing or malformed file is logged and gives an empty table.
std::vector<ItemCombination> LoadCombinationTable();
// The same from the file's text (tests, tools); fileName names it in log lines.
std::vector<ItemCombination> ParseCombinationTable(const std::string& text, const std::string& fileName);
