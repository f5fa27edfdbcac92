/*
 * Presents one memory as a list entry, either locked or with its background, picture and text.
 * Init binds the parts, SetData stores the memory, and Unlock shows what was stored, so they are
 * called in that order. ApplyTexts can run again at any time to follow a language change.
 */
#include "game/memories/GlimpseItem.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Case.h"
#include "game/text/Language.h"
#include "game/ui/PartBinder.h"

void GlimpseItem::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("description", description);
    v.Field("glimpseItem", glimpseItem);
    v.Field("backgroundColor", backgroundColor);
}

void GlimpseItem::Init() {
    BindPartsByName(*this);
    ApplyTexts();
}

void GlimpseItem::ApplyTexts() {
    if (unlocked_) {
        // The text stored by SetData is in the language of that moment, so it is fetched again by
        // id. If the lookup yields nothing, the stored text stays.
        if (const auto fresh = GetGlimpseData(data.id))
            unlockedText = fresh->text;
    }
    if (auto* text = description.get())
        text->text = unlocked_ ? unlockedText : engine::ToUpperUtf8(Language::GetText("locked"));
}

void GlimpseItem::SetData(const GlimpseData& glimpse) {
    data = glimpse;
    unlockedText = glimpse.text;
    if (auto* picture = glimpseItem.get()) {
        picture->sprite = glimpse.item;
        // The picture is loaded but stays hidden while the entry is locked; the background and the
        // caption are left for Unlock to change.
        picture->gameObject()->SetActive(unlocked_);
    }
}

void GlimpseItem::Unlock() {
    unlocked_ = true;
    if (auto* image = backgroundColor.get())
        image->sprite = data.background;
    if (auto* picture = glimpseItem.get())
        picture->gameObject()->SetActive(true);
    if (auto* text = description.get())
        text->text = unlockedText;
}
