/*
 * Fills the object's Text from the language table: the first enable registers Apply for language
 * switches and runs it once, and later enables do nothing.
 */
#include "game/text/LocalizableText.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Case.h"
#include "game/text/Language.h"

void LocalizableText::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("id", id);
    v.Field("allCaps", allCaps);
}

void LocalizableText::OnEnable() {
    if (applied_)
        return;
    applied_ = true;
    listener_.Listen([this] { Apply(); });
    Apply();
}

void LocalizableText::Apply() {
    auto* text = gameObject()->GetComponent<engine::Text>();
    // An empty id keeps the text the object already has.
    if (!text || id.empty())
        return;
    text->text = allCaps ? engine::ToUpperUtf8(Language::GetText(id)) : Language::GetText(id);
}
