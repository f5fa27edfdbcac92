/*
 * Shows the featured game held in Promo::fullscreenGame and opens its store page on a tap. Init
 * binds the parts before using them, then sets the texts and the picture; UpdatePromo can be
 * called again when the picture arrives later.
 */
#include "game/promo/PromoPopup.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/Model.h"
#include "game/promo/MoreGamesWindow.h"
#include "game/promo/Promo.h"
#include "game/ui/PartBinder.h"

void PromoPopup::Reflect(engine::FieldVisitor& v) {
    BaseWindow::Reflect(v);
    v.Field("imageButton", imageButton);
    v.Field("promoImage", promoImage);
    v.Field("headerText", headerText);
}

void PromoPopup::Init() {
    BaseWindow::Init();
    BindPartsByName(*this);
    instance = this;
    OnClick(imageButton.get(), nullptr, [this] { ImageClicked(); });
    ApplyTexts();
    UpdatePromo();
}

void PromoPopup::ApplyTexts() {
    SetCaption(headerText.get(), "continueAdventure");
}

void PromoPopup::UpdatePromo() {
    const PromoGame& game = Promo::fullscreenGame;
    engine::Log::Info("UpdatePromo " + game.name + " " + game.sprite);
    // An empty sprite means no picture is loaded yet, so the present texture stays.
    if (!game.sprite.empty())
        if (auto* image = promoImage.get())
            image->texture = game.sprite;
}

void PromoPopup::ImageClicked() {
    // The store page is requested and the click recorded before GoBack leaves the popup.
    MoreGamesWindow::OpenPromo(Promo::fullscreenGame);
    Model::adClicked = true;
    GoBack();
}
