/*
 * Opens intro cards through the HUD and steps time to just before and just after each expected
 * change of state. A card becomes READY when its text or logo has appeared, and goes to CLOSING by
 * a tap or by itself; an outro then fades and switches itself off.
 */
#include "game/ui/IntroScreen.h"

#include "ScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/LevelUI.h"

namespace {

class IntroScreenTest : public ScreenFixture {
protected:
    LevelUI* hud = nullptr;
    IntroScreen* card = nullptr;

    void SetUp() override {
        ScreenFixture::SetUp();
        hud = MakeScreen<LevelUI>("ui/LevelUI");
        ASSERT_NE(hud, nullptr);
        hud->Init();
        card = hud->introScreen.get();
    }
    void Tap() { card->button->Click(); }
};

TEST_F(IntroScreenTest, ATapDuringTheFirstSecondsOfACardIsIgnored) {
    hud->ShowIntro(Language::GetText("intro1"), false, 4);
    Step(1.1f);
    EXPECT_EQ(card->state, IntroScreen::READY) << "the text has faded in";
    Tap();
    EXPECT_EQ(card->state, IntroScreen::READY);
    // READY alone does not let a tap through: taps at 1.1 s and 2.3 s do nothing, while the one at
    // 2.5 s closes the card.
    Step(1.2f); // 2.3 s
    Tap();
    EXPECT_EQ(card->state, IntroScreen::READY);
    Step(0.2f);
    Tap();
    EXPECT_EQ(card->state, IntroScreen::CLOSING);
}

TEST_F(IntroScreenTest, AnIntroTextAdvancesByItselfAfterItsDurationAndFiveSeconds) {
    hud->ShowIntro("A story", false, 2);
    // A duration of 2 plus 5 seconds gives 7 s: still READY at 6.9 s, CLOSING at 7.1 s.
    Step(6.9f);
    EXPECT_EQ(card->state, IntroScreen::READY);
    Step(0.2f);
    EXPECT_EQ(card->state, IntroScreen::CLOSING);
}

TEST_F(IntroScreenTest, TheLogoCardIsReadyOnlyWhenItsRevealHasCompleted) {
    // An empty text selects the logo in place of the text box; its reveal ends between 2.35 s and
    // 2.45 s.
    hud->ShowIntro("", false, 0);
    EXPECT_FALSE(card->textBox->gameObject()->activeSelf());
    EXPECT_TRUE(card->logo->gameObject()->activeSelf());
    Step(2.35f);
    EXPECT_NE(card->state, IntroScreen::READY);
    Step(0.1f);
    EXPECT_EQ(card->state, IntroScreen::READY);
}

TEST_F(IntroScreenTest, AnOutroClosesByItselfAndFadesTheCard) {
    hud->ShowIntro("The end of the chapter", true, 3);
    // An outro gets no extra five seconds: with a duration of 3 it is READY at 2.9 s and CLOSING
    // at 3.1 s.
    Step(2.9f);
    EXPECT_EQ(card->state, IntroScreen::READY);
    Step(0.2f);
    EXPECT_EQ(card->state, IntroScreen::CLOSING);
    Step(0.5f);
    EXPECT_FALSE(card->isOutro) << "the HUD was told as the card began to fade";
    Step(1.1f);
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

} // namespace
