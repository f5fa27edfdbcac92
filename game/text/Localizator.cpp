/*
 * Looks up textId, applies the requested case and then the language's font, on the first enable,
 * at each language switch and whenever a caller runs SetText.
 */
#include "game/text/Localizator.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Utf8Case.h"
#include "game/text/Language.h"

void Localizator::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("text", text);
    v.Field("textId", textId);
    v.Field("toUpperCase", toUpperCase);
    v.Field("toLowerCase", toLowerCase);
}

void Localizator::OnEnable() {
    if (applied_)
        return;
    applied_ = true;
    listener_.Listen([this] { SetText(); });
    SetText();
}

void Localizator::SetText() {
    // The text found is kept in the field, so later calls skip the search.
    if (!text)
        text = gameObject()->GetComponentInChildren<engine::Text>();
    if (!text)
        return;
    // Without a textId the words stay and only the font changes.
    if (!textId.empty()) {
        text->text = Language::GetText(textId);
        if (toUpperCase)
            text->text = engine::ToUpperUtf8(text->text);
        else if (toLowerCase)
            text->text = engine::ToLowerUtf8(text->text);
    }
    Language::SetFont(text.get());
}
