#pragma once

#include "game/interaction/Condition.h"
#include "game/interaction/ResettableAsset.h"

#include <memory>
#include <string>
#include <vector>

// The game's one set of global conditions, read from the asset "conditions/AllConditions".
class AllConditions : public ResettableAsset {
public:
    std::vector<Condition> conditions;

    // The set, loaded on first use; null (logged) when the asset is missing or broken.
    static AllConditions* instance();
    // Replaces the set (tests, or a set built in code); null forgets it, so the next use loads.
    static void SetInstance(std::unique_ptr<AllConditions> set);
    static std::unique_ptr<AllConditions> LoadFromText(const std::string& text, const std::string& fileName);

    // True when the last global condition with the requirement's hash has its satisfied value;
    // false when none has that hash or there is no set at all.
    static bool CheckCondition(const Condition& requiredCondition);
    // The last global condition with that hash, or null.
    Condition* Find(int hash);
    void Reset() override;
};
