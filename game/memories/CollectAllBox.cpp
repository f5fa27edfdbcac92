/*
 * Shows a translated line of text inside a clipping mask that MaskReveal opens and closes. Init
 * must run first, since it binds the parts, closes the mask and keeps the text in step with the
 * language.
 */
#include "game/memories/CollectAllBox.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/text/Language.h"
#include "game/ui/PartBinder.h"

void CollectAllBox::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("mask", mask);
    v.Field("textbox", textbox);
}

void CollectAllBox::Init() {
    BindPartsByName(*this);
    if (mask)
        Hide(true, 0);
    auto apply = [this] {
        if (auto* text = textbox.get())
            text->text = Language::GetText("collectAllGlimpses");
    };
    apply();
    languageListener_.Listen(apply);
}

void CollectAllBox::Show(bool instant, float delay) {
    // Closes the mask at once, so that the reveal starts from the closed state even if the box was
    // already open.
    Hide(true, 0);
    shown = true;
    reveal_.Open(mask.get(), this, OPEN_SIZE, instant, delay);
}

void CollectAllBox::Hide(bool instant, float delay) {
    if (!mask)
        return;
    shown = false;
    reveal_.Close(mask.get(), this, OPEN_SIZE.y, instant, delay);
}
