/*
 * Binds each promotion component class to the string that scene files use for it, so changing a
 * string here breaks scenes that carry the old one.
 */
#include "game/promo/PromoComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/promo/MoreGamesWindow.h"
#include "game/promo/Promo.h"
#include "game/promo/PromoItem.h"
#include "game/promo/PromoPopup.h"

void RegisterPromoComponents(engine::ComponentRegistry& registry) {
    registry.Register<Promo>("Promo");
    registry.Register<MoreGamesWindow>("MoreGamesWindow");
    registry.Register<PromoItem>("PromoItem");
    registry.Register<PromoPopup>("PromoPopup");
}
