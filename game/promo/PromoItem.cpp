/*
 * Fills one entry of the more-games list and wires its two buttons to the game's store page.
 * SetData copies the game and sets header, picture and button state, while OnEnable adds the click
 * listeners and the caption. The listeners read data at the moment of the click, so a later
 * SetData also changes what they open.
 */
#include "game/promo/PromoItem.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Case.h"
#include "game/promo/MoreGamesWindow.h"
#include "game/promo/Promo.h"
#include "game/text/Language.h"
#include "game/ui/PartBinder.h"

void PromoItem::Reflect(engine::FieldVisitor& v) {
    v.Field("header", header);
    v.Field("image", image);
    v.Field("playNow", playNow);
    v.Field("imageButton", imageButton);
    v.Field("playNowText", playNowText);
}

void PromoItem::Awake() {
    BindParts();
}

void PromoItem::BindParts() {
    if (partsBound_)
        return;
    partsBound_ = true;
    BindPartsByName(*this);
}

void PromoItem::OnEnable() {
    if (listenersAdded_)
        return;
    // Without this flag a second enable would add the listeners again, and one click would call
    // OpenPromo twice.
    listenersAdded_ = true;
    for (engine::Button* button : {playNow.get(), imageButton.get()})
        if (button)
            button->onClick.AddListener([this] { MoreGamesWindow::OpenPromo(data); });
    auto apply = [this] {
        if (auto* text = playNowText.get())
            text->text = engine::ToUpperUtf8(Language::GetText("playNow"));
    };
    apply();
    languageListener_.Listen(apply);
}

void PromoItem::SetData(const PromoGame& game) {
    // Entries are filled while the window is still closed, before their own Awake.
    BindParts();
    data = game;
    if (auto* text = header.get())
        text->text = game.name;
    if (auto* picture = image.get())
        picture->texture = game.sprite;
    const Promo* promo = Promo::instance.get();
    // With no Promo instance there are no store hosts to check against, so both buttons are
    // disabled.
    const bool openable = promo && promo->IsStoreAddressAllowed(game.googlePlayUrl);
    for (engine::Button* button : {playNow.get(), imageButton.get()})
        if (button)
            button->interactable = openable;
}
