/*
 * Opens the start screen with a fake list of promoted games and checks its staged entrance and the
 * slideshow in the out-now box. The OpenMainMenu event shows the menu, which Init leaves hidden,
 * and the slideshow then runs only if there are games to show. MakeMenu must come first in each
 * test, since the box needs its list before the menu is initialised.
 */
#include "game/ui/MainMenu.h"

#include "ScreenFixture.h"
#include "engine/ui/RawImage.h"
#include "game/ui/GameButton.h"
#include "game/ui/IPromoGames.h"
#include "game/ui/OutNow.h"

namespace {

struct FakePromo : engine::Behaviour, IPromoGames {
    bool loaded = true;
    std::vector<std::string> pictures;
    bool imagesLoaded() const override { return loaded; }
    int gameCount() const override { return static_cast<int>(pictures.size()); }
    // at() throws for an index outside the list, so a slideshow that runs past the last game fails
    // the test.
    std::string GamePicture(int index) const override { return pictures.at(static_cast<size_t>(index)); }
};

class MainMenuTest : public ScreenFixture {
protected:
    FakePromo* promo = nullptr;

    // The start screen with the out-now box reading these promoted games.
    MainMenu* MakeMenu(std::vector<std::string> games) {
        promo = engine::GameObject::Create("Promo")->AddComponent<FakePromo>();
        promo->pictures = std::move(games);
        engine::GameObject* go = Make("ui/MainMenu");
        // The box is given the fake before Init, so nothing in the start-up can read another list.
        go->GetComponentInChildren<OutNow>(true)->promo = promo->gameObject();
        auto* menu = go->GetComponent<MainMenu>();
        menu->Init();
        return menu;
    }
    OutNow* outNow(MainMenu* menu) { return menu->outNowBox->GetComponent<OutNow>(); }
};

TEST_F(MainMenuTest, OpenMainMenuShowsTheScreenOnceWithStagedEntrances) {
    MainMenu* menu = MakeMenu({});
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EventManager::FireSystemEvent(EventManager::SystemEventType::OpenMainMenu, true);
    EXPECT_TRUE(menu->IsShown());
    Step(0.6f);
    EXPECT_GT(menu->playButtonEffect->alpha(), 0);
    EXPECT_EQ(menu->creditsButtonEffect->alpha(), 0) << "the credits button comes last";
    menu->Show(0); // again while up: nothing restarts
    EXPECT_GT(menu->playButtonEffect->alpha(), 0);
    // At 2.1 s in total the entrance is over and the box has come to rest at its stored start
    // height.
    Step(1.5f);
    EXPECT_NEAR(menu->outNowBox->transform()->localPosition().y, menu->outNowStart.y, 1e-3);
    EXPECT_EQ(menu->playButtonText->text, "PLAY");
    menu->Hide();
    EXPECT_FALSE(menu->IsShown());
}

TEST_F(MainMenuTest, WithoutPromotedGamesThereIsNoSlideshow) {
    MainMenu* menu = MakeMenu({});
    EventManager::FireSystemEvent(EventManager::SystemEventType::OpenMainMenu, true);
    Step(0.1f);
    OutNow* box = outNow(menu);
    EXPECT_FALSE(box->slideShowRunning());
    // Neither an explicit start nor ShowNext may act on an empty list: with zero games there is no
    // index to wrap to, so currentIndex stays 0.
    box->StartSlideShow();
    EXPECT_FALSE(box->slideShowRunning());
    box->ShowNext();
    EXPECT_EQ(box->currentIndex, 0);
}

TEST_F(MainMenuTest, TheSlideshowWrapsFromTheLastGameToTheFirst) {
    MainMenu* menu = MakeMenu({"Promo/a", "Promo/b"});
    EventManager::FireSystemEvent(EventManager::SystemEventType::OpenMainMenu, true);
    Step(0.1f);
    OutNow* box = outNow(menu);
    ASSERT_TRUE(box->slideShowRunning());
    EXPECT_EQ(box->image1->texture, "Promo/a");
    // Five seconds of waiting plus 1.1 s for the slide. Afterwards image1 holds the new picture
    // and the container is back at x 0, ready for the next slide.
    Step(5 + 1.1f);
    EXPECT_EQ(box->currentIndex, 1);
    EXPECT_EQ(box->image1->texture, "Promo/b");
    EXPECT_NEAR(box->container->transform()->localPosition().x, 0, 1e-3);
    // With two games the index goes from 1 back to 0, not on to 2.
    Step(5);
    EXPECT_EQ(box->currentIndex, 0);
    EXPECT_EQ(box->image1->texture, "Promo/a");
}

} // namespace
