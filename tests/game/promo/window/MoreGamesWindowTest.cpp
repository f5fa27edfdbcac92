// The more-games window as the game shows it: every promoted game listed from the top, centred in
// the panel, whatever their number, and a drag scrolls the list to its last game.
#include "game/promo/MoreGamesWindow.h"

#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/ui/RectTransform.h"
#include "game/promo/PromoItem.h"
#include "tests/game/ui/WindowFixture.h"

#include <sstream>

namespace windows_test {
namespace {

// Opens the window through its manager with made-up games and measures on screen where the entries
// land. Open builds the list before showing the window, and it has to run before an entry or the
// viewport is measured. The tests then compare the rectangles of entries with that of the
// viewport, where y grows upwards, so the top of an entry is its max().y. Scrolling goes through
// scripted pointer drags rather than calls on the list.
std::vector<PromoGame> Games(int count) {
    std::vector<PromoGame> games;
    for (int i = 0; i < count; ++i)
        games.push_back({.id = i, .name = "Game " + std::to_string(i), .sprite = "Promo/default"});
    return games;
}

// Takes the smallest and largest x and y over the corners, so their order does not matter. The
// drag test puts these numbers straight into the script's screen points.
engine::Rect ScreenRect(const engine::GameObject& object) {
    const auto corners = engine::RectTransform::From(object.transform())->GetWorldCorners();
    engine::Vec2 lo(corners[0]), hi(corners[0]);
    for (const auto& c : corners) {
        lo = glm::min(lo, engine::Vec2(c));
        hi = glm::max(hi, engine::Vec2(c));
    }
    return engine::Rect::FromMinMax(lo, hi);
}

class MoreGamesWindowTest : public WindowFixture {
protected:
    MoreGamesWindow* Open(int games) {
        auto* window = dynamic_cast<MoreGamesWindow*>(manager->moreGames.get());
        window->BuildList(Games(games));
        manager->ShowWindow(WindowManager::WindowType::MORE, false);
        Run(1);
        return window;
    }
    // The drag takes 0.3 s and the wait of 0.5 s lets the list come to rest before it is measured.
    // A failed assertion here leaves only this method, and the calling test goes on.
    void Drag(const std::string& from, const std::string& to) {
        engine::ScriptRunner runner(engine);
        std::ostringstream out, err;
        const auto result = runner.Run(
            engine::ParseScript("drag screen:" + from + " to screen:" + to + " over 0.3\nwait 0.5\n"), out,
            err);
        ASSERT_EQ(result, engine::ScriptRunner::Result::Passed) << err.str();
    }
    // The grid moves with the scrolling but its parent stays put, so the parent gives the fixed
    // frame to measure entries against.
    engine::Rect Viewport(const MoreGamesWindow& window) const {
        return ScreenRect(*window.grid->transform()->parent()->gameObject());
    }
};

TEST_F(MoreGamesWindowTest, EveryGameIsListedFromTheTopCentredInThePanel) {
    // The same window is filled three times, so the count also shows that BuildList replaces the
    // old list: adding to it would give 4 entries in the second round, not 3.
    for (const int count : {1, 3, 32}) {
        SCOPED_TRACE(std::to_string(count) + " games");
        MoreGamesWindow* window = Open(count);
        ASSERT_EQ(window->entryCount(), count);
        const engine::Rect view = Viewport(*window);
        for (int i = 0; i < count; ++i) {
            const engine::Rect entry = ScreenRect(*window->Entry(i)->gameObject());
            EXPECT_NEAR(entry.center().x, view.center().x, 1) << "game " << i;
            if (i > 0) {
                // Lower on the screen means a smaller y, so the top of this entry may pass the
                // bottom of the one before by half a unit at most, for rounding.
                EXPECT_LE(entry.max().y, ScreenRect(*window->Entry(i - 1)->gameObject()).min().y + 0.5f)
                    << "game " << i << " below the one before";
            }
        }
        const engine::Rect first = ScreenRect(*window->Entry(0)->gameObject());
        // The top of the first entry must lie less than 40 units below the top of the viewport
        // and, by the next check, not above it.
        EXPECT_GT(first.max().y, view.max().y - 40) << "the first game at the top of the list";
        EXPECT_LE(first.max().y, view.max().y);
        manager->GoBack();
        Run(1);
    }
}

TEST_F(MoreGamesWindowTest, ADragScrollsToTheLastGameAndNoFurther) {
    MoreGamesWindow* window = Open(32);
    const engine::Rect view = Viewport(*window);
    // Looks the entry up at each call, because the list is scrolled and later built again between
    // calls.
    auto top = [&](int entry) { return ScreenRect(*window->Entry(entry)->gameObject()).max().y; };
    const float startTop = top(0);
    // Points as the pointer sees them, across the middle of the list, over an entry's buttons.
    const std::string low = std::to_string(view.center().x) + "," + std::to_string(view.min().y + 60);
    const std::string high = std::to_string(view.center().x) + "," + std::to_string(view.max().y - 60);
    Drag(low, high);
    EXPECT_GT(top(0), startTop + 300) << "the list follows the finger up";
    // Far more drags than the list should need, so the later ones pull against its end and would
    // show it running on.
    for (int drag = 0; drag < 30; ++drag)
        Drag(low, high);
    const engine::Rect last = ScreenRect(*window->Entry(31)->gameObject());
    EXPECT_GE(last.min().y, view.min().y - 0.5f) << "the last game is in view, and the list stops there";
    EXPECT_LE(last.max().y, view.max().y);

    manager->GoBack();
    Run(1);
    // Open hands back the window already held in window, so top measures the rebuilt list.
    Open(32);
    EXPECT_NEAR(top(0), startTop, 0.5f) << "opened again at the top";
    Drag(high, low);
    EXPECT_NEAR(top(0), startTop, 0.5f) << "and no further than the top";
}

} // namespace
} // namespace windows_test
