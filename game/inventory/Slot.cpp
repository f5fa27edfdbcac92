/*
 * Drives one slot's name tab, label, count and background tint from its state and item. A state
 * change applies nothing to the tab position or the label's alpha at once: it sets targets, and
 * Update moves the present values a step towards them each frame. The tint and the slide to a new
 * display place run as tweens instead, each with a handle so that a new one replaces the old. Init
 * must run before Update does anything, since it finds the parts and takes over the label's
 * colour.
 */
#include "game/inventory/Slot.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Model.h"
#include "game/inventory/InventoryItem.h"
#include "game/text/Language.h"

#include <cmath>

namespace {
constexpr const char* kCloseCall = "Close";
// Steps that are a fraction of the remaining way shrink without ever arriving, so within these
// distances the value jumps to its target and the easing ends.
constexpr float kTabSnap = 1;
constexpr float kAlphaSnap = 0.05f;
} // namespace

const engine::Vec4 Slot::NORMAL_COLOUR{0, 0, 0, 0.605f};
const engine::Vec4 Slot::HIGHLIGHT_COLOUR{1, 1, 1, 0.75f};

// A bar embedded in a scene file cannot name its own parts (references there start at the scene
// root), so parts not given are found by their names in the slot prefab.
void Slot::FindParts() {
    engine::Transform* self = transform();
    if (!background)
        if (engine::Transform* tab = self->Find(TAB_PATH))
            background = tab->gameObject();
    if (!text)
        if (engine::Transform* label = self->Find(LABEL_PATH))
            text = label->gameObject()->GetComponent<engine::Text>();
    if (!quantity)
        if (engine::Transform* count = self->Find(COUNT_PATH))
            quantity = count->gameObject()->GetComponent<engine::Text>();
}

void Slot::Init() {
    FindParts();
    if (engine::GameObject* tab = background.get()) {
        engine::Vec3 p = tab->transform()->localPosition();
        p.x = TAB_CLOSED_X;
        tab->transform()->SetLocalPosition(p);
    }
    tabX_ = tabTargetX_ = TAB_CLOSED_X;
    // Red, green and blue stay as the label was authored; only the alpha is driven, and an
    // authored alpha above 0 fades out over the first updates.
    if (engine::Text* label = text.get())
        labelColour_ = label->color;
    labelAlphaTarget_ = 0;
    initialised_ = true;
    ApplyTab();
    UpdateStateVisuals();
}

// Leaves the state alone, so the caller sets it separately; the listener rewrites the name when
// the language changes.
void Slot::SetItem(InventoryItem* newItem) {
    item = newItem;
    ShowLabel();
    languageListener_.Listen([this] { ShowLabel(); });
}

void Slot::ShowLabel() {
    if (engine::Text* label = text.get())
        label->text = item ? Language::GetText(item->type) : std::string();
}

void Slot::SetState(SlotState s) {
    state = s;
    if (s == SlotState::Empty) {
        // The item must go before the visuals are updated, because they also look at whether one
        // is held.
        item.Reset();
        SetQuantity(0);
    }
    if (s == SlotState::Open)
        if (engine::Text* label = text.get())
            label->gameObject()->SetActive(true);
    labelAlphaTarget_ = s == SlotState::Open ? 1.0f : 0.0f;
    UpdateStateVisuals();
}

void Slot::SetQuantity(int n) {
    if (engine::Text* count = quantity.get())
        count->text = n >= 2 ? std::to_string(n) + "x" : std::string();
}

void Slot::Open(bool autoClose) {
    if (!item)
        return;
    SetState(SlotState::Open);
    // Drops a close still waiting from an earlier opening, so that it can't shut this one early.
    CancelInvoke(kCloseCall);
    if (autoClose)
        Invoke(kCloseCall, Config::TOOLTIP_STAY, [this] { Close(); });
}

void Slot::Close() {
    // Active and Selected are not restored: an occupied slot ends up Full.
    SetState(item ? SlotState::Full : SlotState::Empty);
}

void Slot::SlideToPosition(const engine::Vec3& localPosition) {
    slideTween_.Kill();
    // Checked here and again on arrival, since the item may leave while the slot is on its way.
    ResetIfEmpty();
    slideTween_ = engine::Tween::MoveLocal(transform(), localPosition, SLIDE_TIME)
                      .SetEase(engine::Ease::OutCubic)
                      .OnUpdate([this] {
                          if (InventoryItem* held = item.get())
                              held->SetPostion(transform()->localPosition());
                      })
                      .OnComplete([this] { ResetIfEmpty(); });
}

void Slot::ResetIfEmpty() {
    if (item)
        return;
    state = SlotState::Empty;
    SetQuantity(0);
    labelAlphaTarget_ = 0;
    UpdateStateVisuals();
}

void Slot::UpdateStateVisuals() {
    // Set before the early return, so the tab still slides when it has no image to tint.
    tabTargetX_ = state == SlotState::Open ? TAB_OPEN_X : TAB_CLOSED_X;
    engine::GameObject* tab = background.get();
    auto* tabImage = tab ? tab->GetComponent<engine::Image>() : nullptr;
    if (!tabImage)
        return;
    const bool highlighted =
        state == SlotState::Active || state == SlotState::Open || state == SlotState::Selected;
    engine::Vec4 target = highlighted ? HIGHLIGHT_COLOUR : NORMAL_COLOUR;
    // Only the alpha drops to 0, which makes the tab of an empty slot fade out.
    if (state == SlotState::Empty || !item)
        target.w = 0;
    colourTween_.Kill();
    colourTween_ = engine::Tween::To<engine::Vec4>(
                       tabImage, [tabImage] { return tabImage->color; },
                       [tabImage](engine::Vec4 c) { tabImage->color = c; }, target, COLOUR_TIME)
                       .SetEase(engine::Ease::OutCubic);
}

// Eased by a fixed fraction per frame, as the tab has always moved.
void Slot::Update() {
    if (!initialised_)
        return;
    if (tabX_ != tabTargetX_) {
        // With an ease of 8, opening from 130 to -135 first moves by -265 / 8, to 96.875, and
        // takes 42 frames to snap home. The ease must not be 0.
        tabX_ += (tabTargetX_ - tabX_) / backgroundEase;
        if (std::abs(tabTargetX_ - tabX_) < kTabSnap)
            tabX_ = tabTargetX_;
        ApplyTab();
    }
    if (labelColour_.w != labelAlphaTarget_) {
        labelColour_.w += (labelAlphaTarget_ - labelColour_.w) / textEase;
        if (std::abs(labelAlphaTarget_ - labelColour_.w) < kAlphaSnap)
            labelColour_.w = labelAlphaTarget_;
        ApplyLabel();
    }
}

void Slot::ApplyTab() {
    if (engine::GameObject* tab = background.get()) {
        // Only x is replaced; y and z keep what the prefab gave them.
        engine::Vec3 p = tab->transform()->localPosition();
        p.x = tabX_;
        tab->transform()->SetLocalPosition(p);
    }
}

void Slot::ApplyLabel() {
    if (engine::Text* label = text.get())
        label->color = labelColour_;
}

void Slot::Reflect(engine::FieldVisitor& v) {
    v.Field("text", text);
    v.Field("quantity", quantity);
    v.Field("background", background);
    v.Field("id", id);
    v.Field("backgroundEase", backgroundEase);
    v.Field("textEase", textEase);
}
