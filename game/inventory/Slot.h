#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/text/Language.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class InventoryItem;

// One place in the inventory bar: it holds at most one item, shows the item's name on a tab that
// slides out while the slot is open, and shows the count of a stacked item.
class Slot : public engine::Behaviour {
public:
    enum class SlotState { Empty = 0, Full = 1, Active = 2, Open = 3, Selected = 4 };

    static constexpr float TAB_CLOSED_X = 130;
    static constexpr float TAB_OPEN_X = -135;
    static constexpr float SLIDE_TIME = 0.3f;
    static constexpr float COLOUR_TIME = 0.5f;
    // Where the parts sit when the slot names none.
    static constexpr const char* TAB_PATH = "TabWindow/Rail/Tab";
    static constexpr const char* LABEL_PATH = "TabWindow/Rail/Tab/Label";
    static constexpr const char* COUNT_PATH = "Count";
    static const engine::Vec4 NORMAL_COLOUR;
    static const engine::Vec4 HIGHLIGHT_COLOUR;

    SlotState state = SlotState::Empty;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Text> quantity;
    engine::Ref<engine::GameObject> background;
    engine::Ref<InventoryItem> item;
    int id = 0;
    int position = 0;
    float backgroundEase = 8;
    float textEase = 6;

    void Init();
    // Stores the item and names it on the label.
    void SetItem(InventoryItem* newItem);
    void SetState(SlotState s);
    // The count label: "2x" from two on, empty below.
    void SetQuantity(int n);
    // Shows the name; autoClose closes it again after the tooltip time.
    void Open(bool autoClose);
    void Close();
    // Slides to a display place over SLIDE_TIME; an occupied slot carries its item along.
    void SlideToPosition(const engine::Vec3& localPosition);
    void SetPosition(int p) { position = p; }

    float tabPosition() const { return tabX_; }
    float labelAlpha() const { return labelColour_.w; }

    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Slot"; }

private:
    void ShowLabel();
    LanguageListener languageListener_;
    void FindParts();
    void UpdateStateVisuals();
    void ResetIfEmpty();
    void ApplyTab();
    void ApplyLabel();

    bool initialised_ = false;
    float tabX_ = TAB_CLOSED_X;
    float tabTargetX_ = TAB_CLOSED_X;
    engine::Vec4 labelColour_{1, 1, 1, 0};
    float labelAlphaTarget_ = 0;
    engine::TweenHandle colourTween_;
    engine::TweenHandle slideTween_;
};
