/*
 * Fills a scrolling window with one entry per promoted game and opens a game's store page on
 * request. The list can be built from two sides: Init builds it when the promotion's pictures are
 * already settled, and otherwise the promotion calls BuildList once they are. Each build replaces
 * the previous entries, so repeated calls do not add duplicates.
 */
#include "game/promo/MoreGamesWindow.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/promo/Promo.h"
#include "game/promo/PromoItem.h"
#include "game/ui/PartBinder.h"

#include <stdexcept>

void MoreGamesWindow::Reflect(engine::FieldVisitor& v) {
    BaseWindow::Reflect(v);
    v.Field("gameTemplate", gameTemplate);
    v.Field("grid", grid);
    v.Field("moreGamesHeader", moreGamesHeader);
    v.Field("advertismentHeader", advertismentHeader);
}

void MoreGamesWindow::ApplyTexts() {
    // The two captions are joined with no separator, so a space between them has to come from the
    // texts themselves.
    const std::string header = Caption("moreGamesHeader") + Caption("advertisement");
    for (engine::Text* text : {moreGamesHeader.get(), advertismentHeader.get()})
        if (text)
            text->text = header;
}

// The scroll view must be wired to the grid before Open can reset its position; without a grid or
// a scroll view that wiring is skipped and scroll_ stays unset.
void MoreGamesWindow::Init() {
    BaseWindow::Init();
    BindPartsByName(*this);
    // The prefab's scroll view moves the grid inside its viewport; a drag anywhere on the list,
    // over an entry's buttons too, scrolls it.
    if (auto* scroll = gameObject()->GetComponentInChildren<engine::ScrollRect>(true); scroll && grid) {
        scroll_ = scroll;
        // Only gaps are filled: a content or viewport already set on the scroll view is kept.
        if (!scroll->content)
            scroll->content = engine::RectTransform::From(grid->transform());
        if (!scroll->viewport)
            scroll->viewport = engine::RectTransform::From(grid->transform()->parent());
    }
    ApplyTexts();
    // The promotion may have finished before the window existed.
    if (const Promo* promo = Promo::instance.get(); promo && Promo::picturesReady)
        BuildList(promo->games);
}

void MoreGamesWindow::Open() {
    BaseWindow::Open();
    // The top of the list: the grid hangs from the top edge of the viewport.
    if (auto* content = grid ? engine::RectTransform::From(grid->transform()) : nullptr) {
        // Only the vertical offset is reset; the horizontal one keeps its value. Movement is
        // stopped next, since leftover momentum would carry the list away from the top again.
        content->SetAnchoredPosition({content->anchoredPosition().x, 0});
        if (engine::ScrollRect* scroll = scroll_.get())
            scroll->StopMovement();
    }
}

void MoreGamesWindow::BuildList(const std::vector<PromoGame>& games) {
    // An entry's object may already be gone, in which case its reference yields null and there is
    // nothing to destroy.
    for (auto& entry : entries_)
        if (PromoItem* item = entry.get())
            engine::Destroy(item->gameObject());
    entries_.clear();
    engine::GameObject* parent = grid.get();
    // The old entries are gone by now, so without a grid the list ends up empty.
    if (!parent) {
        engine::Log::Error("MoreGamesWindow: no grid for the list");
        return;
    }
    // A failure ends the build but keeps what was made: if the third of five games fails, the
    // first two stay listed.
    for (const PromoGame& game : games) {
        engine::GameObject* made = nullptr;
        try {
            made = engine::SceneLoader::Instantiate(gameTemplate, parent->transform());
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("MoreGamesWindow: ") + error.what());
            return;
        }
        auto* item = made ? made->GetComponent<PromoItem>() : nullptr;
        if (!item) {
            engine::Log::Error("MoreGamesWindow: " + gameTemplate + " has no PromoItem");
            return;
        }
        item->SetData(game);
        entries_.push_back(item);
    }
}

// Gives null for an index outside the list and also for an entry whose object has been destroyed.
// With three entries, 0 to 2 are valid.
PromoItem* MoreGamesWindow::Entry(int index) const {
    if (index < 0 || index >= entryCount())
        return nullptr;
    return entries_[static_cast<size_t>(index)].get();
}

void MoreGamesWindow::OpenPromo(const PromoGame& game) {
    const Promo* promo = Promo::instance.get();
    // With no live Promo there is no host list to check against, so the address is refused rather
    // than opened.
    if (!promo || !promo->IsStoreAddressAllowed(game.googlePlayUrl)) {
        engine::Log::Warning("MoreGamesWindow: store address refused: " + game.googlePlayUrl);
        return;
    }
    engine::Application::OpenURL(game.googlePlayUrl);
}
