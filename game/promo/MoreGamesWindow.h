#pragma once

#include "game/promo/PromoGame.h"
#include "game/ui/BaseWindow.h"

#include <string>
#include <vector>

class PromoItem;
namespace engine {
class ScrollRect;
}

// The more-games window: a scrolling list of the promoted games, each with a play-now button that
// opens its store page.
class MoreGamesWindow : public BaseWindow {
public:
    std::string gameTemplate = "ui/PromoItem"; // prefab of one list entry
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::Text> moreGamesHeader;
    engine::Ref<engine::Text> advertismentHeader; // a second copy of the header, when the scene has one

    void Init() override;
    void ApplyTexts() override;
    void Open() override;
    // Replaces the list with one entry per game.
    void BuildList(const std::vector<PromoGame>& games);
    int entryCount() const { return static_cast<int>(entries_.size()); }
    PromoItem* Entry(int index) const;

    // Opens the game's store page when the promotion allows its address; refuses with a log line.
    static void OpenPromo(const PromoGame& game);

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "MoreGamesWindow"; }

private:
    std::vector<engine::Ref<PromoItem>> entries_;
    engine::Ref<engine::ScrollRect> scroll_;
};
