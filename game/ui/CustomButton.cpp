/*
 * Sets up a button's caption and tint the first time it is enabled, then refreshes the caption on
 * language switches. Setup that stops early adds no language listener and looks up neither button
 * nor image.
 */
#include "game/ui/CustomButton.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Case.h"
#include "game/text/Language.h"

void CustomButton::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("textId", textId);
    v.Field("allCaps", allCaps);
    v.Field("isEnabled", isEnabled);
    v.Field("allLowerCase", allLowerCase);
    v.Field("active", active);
}

void CustomButton::OnEnable() {
    if (firstEnableDone_)
        return;
    // Set before the checks, so a first enable that stops early is not retried, even if textId or
    // active changes later.
    firstEnableDone_ = true;
    if (!active || textId.empty())
        return;
    textBox = gameObject()->GetComponentInChildren<engine::Text>(true);
    if (!textBox)
        return;
    ShowCaption();
    languageListener_.Listen([this] { ShowCaption(); });
    button = gameObject()->GetComponent<engine::Button>();
    image = gameObject()->GetComponent<engine::Image>();
    // Applies the stored flag now that button and image have been looked up.
    Enable(isEnabled);
}

void CustomButton::ShowCaption() {
    if (!textBox)
        return;
    std::string caption = Language::GetText(textId);
    if (allCaps)
        caption = engine::ToUpperUtf8(caption);
    // Runs after the upper-case step, so lower case wins when both flags are set.
    if (allLowerCase)
        caption = engine::ToLowerUtf8(caption);
    textBox->text = caption;
}

void CustomButton::Enable(bool flag) {
    isEnabled = flag;
    if (auto* b = button.get())
        b->interactable = flag;
    if (auto* i = image.get())
        i->color = flag ? engine::Vec4(1, 1, 1, 1) : disabledColor;
}
