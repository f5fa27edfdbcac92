#pragma once

#include "engine/core/Ref.h"
#include "game/components/BaseComponent.h"

#include <string>

struct ItemCombination;

// One thing the player could usefully do next, as offered by the hint store and shown by the
// level.  The record and its text form are header-only so that the level can hold one without
// linking the hint store.
struct Hint {
    // The numeric values take part in the score.
    enum class HintType {
        CombineItems = 0,
        InventoryReaction = 1,
        UseItem = 2,
        Touch = 3,
        GiveItem = 4,
        OpenView = 5
    };

    static constexpr int BONUS_VIEW_MATCH = 10;

    HintType hintType = HintType::CombineItems;
    int viewId = -1;
    int score = 0;
    std::string name;
    std::string item1;
    std::string item2;
    engine::Ref<BaseComponent> component;

    // A hint to act on a scene component, classified by what the component wants.
    void SetData(BaseComponent* target, int ownerViewId);
    void SetData(const ItemCombination& combination);
    // A hint to open (and then solve) a view.
    void SetData(int targetViewId);
    void CalculateScore(int currentViewId);
    // -1 when this hint comes first, 1 when other does, 0 for equal scores.
    int CompareTo(const Hint& other) const {
        return score > other.score ? -1 : (score < other.score ? 1 : 0);
    }

    static const char* TypeName(HintType type) {
        switch (type) {
        case HintType::CombineItems:
            return "CombineItems";
        case HintType::InventoryReaction:
            return "InventoryReaction";
        case HintType::UseItem:
            return "UseItem";
        case HintType::Touch:
            return "Touch";
        case HintType::GiveItem:
            return "GiveItem";
        case HintType::OpenView:
            return "OpenView";
        }
        return "CombineItems";
    }
    std::string ToString() const {
        return std::string(TypeName(hintType)) + ", name: " + name + ", score: " + std::to_string(score);
    }
};
