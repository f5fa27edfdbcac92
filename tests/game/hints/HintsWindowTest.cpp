/*
 * Drives the hints window from its real prefab through button clicks and engine steps, then checks
 * what the player would see and what the balance becomes. A press runs through the engine button
 * into the window, which either spends from the shared hint balance or slides up the panel
 * offering videos. A video request leaves through the platform bridge and its answer comes back
 * later as a message, so the tests wait for it. The balance, the bridge and its factory are
 * global, so the fixture sets up the bridge and its factory before the window exists and undoes
 * both afterwards.
 */
#include "game/hints/HintsWindow.h"

#include "HintsFixture.h"
#include "engine/platform/JavaBridge.h"
#include "engine/ui/Button.h"
#include "game/hints/HintsComponents.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/ui/GameButton.h"
#include "game/ui/ScreenComponents.h"
#include "game/ui/WindowComponents.h"
#include "tools/scene-check/SceneCheck.h"

namespace {

constexpr float kRewardDelay = 0.1f;

struct HintsWindowTest : HintsFixture {
    HintsWindow* window = nullptr;
    SendMsgAndroidUtil* bridge = nullptr;

    void SetUp() override {
        HintsFixture::SetUp();
        auto& registry = engine::ComponentRegistry::Global();
        // The prefab is built from component names, so its component types have to be registered
        // before it is instantiated below.
        RegisterWindowComponents(registry);
        RegisterScreenComponents(registry);
        RegisterHintsComponents(registry);
        SendMsgAndroidUtil::ResetForTests();
        // The factory has to be in place before the bridge component is created in the next step.
        engine::JavaBridge::SetFactory(engine::JavaBridge::DesktopFactory(kRewardDelay));
        engine::GameObject::Create("Bridge")->AddComponent<SendMsgAndroidUtil>();
        bridge = SendMsgAndroidUtil::Instance();
        engine::GameObject* made = engine::SceneLoader::Instantiate("ui/HintsWindow", canvas->transform());
        // A fatal failure here makes the framework skip the test body, so no test runs with a null
        // window.
        ASSERT_NE(made, nullptr);
        window = made->GetComponent<HintsWindow>();
        ASSERT_NE(window, nullptr);
        window->Init();
    }
    void TearDown() override {
        engine::JavaBridge::SetFactory(nullptr);
        SendMsgAndroidUtil::ResetForTests();
        HintsFixture::TearDown();
    }

    // The player opens the window from the HUD: the list is rebuilt first.
    void OpenWindow() {
        Hints::UpdateHintsList();
        window->Open();
        Step();
    }
    // Clicks the engine button on the same object, so the wiring between the two button components
    // is tested along with the window.
    static void Press(GameButton* button) { button->gameObject()->GetComponent<engine::Button>()->Click(); }
    float LowerPanelY() const { return window->lowerHolder->transform()->localPosition().y; }
    bool Dimmed() const { return window->disabler->gameObject()->activeSelf(); }
    // Reaches an exact balance by adding the difference, which may be negative: going from 4 to 0
    // adds -4.
    void SetBalance(int points) { Hints::AddHintPoints(points - Hints::hintsPoints); }
};

TEST_F(HintsWindowTest, WithNoPointsShowRaisesTheMoreHintsPanelAndSpendsNothing) {
    Hold({"Coconut01", "Corkscrew01"});
    SetBalance(0);
    OpenWindow();
    EXPECT_FALSE(Dimmed());
    Press(window->hintButton.get());
    Wait(0.6f);
    EXPECT_EQ(Hints::hintsPoints, 0);
    EXPECT_FALSE(level->hint.has_value());
    EXPECT_FALSE(display.arrowShown);
    EXPECT_NEAR(LowerPanelY(), HintsWindow::RAISED_PANEL_Y, 0.01f);
    EXPECT_TRUE(Dimmed());
    EXPECT_FLOAT_EQ(window->blockerAlpha(), HintsWindow::DIMMED_ALPHA);
    EXPECT_FLOAT_EQ(window->disabler->color.w, HintsWindow::DIMMED_ALPHA);

    // Closing again while the panel slides back does not restart the slide.
    window->HideMoreHintsPopup();
    Wait(0.2f);
    window->HideMoreHintsPopup();
    // The two waits come to 0.42 s since the first close. Had the second close restarted the
    // slide, it would have had only 0.22 s and the panel would not be down yet.
    Wait(0.22f);
    EXPECT_NEAR(LowerPanelY(), 0, 0.01f);
    EXPECT_FALSE(Dimmed());
}

TEST_F(HintsWindowTest, RaisingThePanelWhileItSlidesBackKeepsItUpAndDimmed) {
    SetBalance(0);
    OpenWindow();
    Press(window->hintButton.get());
    Wait(0.5f);
    window->HideMoreHintsPopup();
    // The panel is now part of the way down. The press has to replace that slide, and the long
    // wait after it would reveal a leftover ending that lowers the panel or removes the dimming.
    Wait(0.1f);
    Press(window->hintButton.get());
    Wait(0.6f);
    EXPECT_NEAR(LowerPanelY(), HintsWindow::RAISED_PANEL_Y, 0.01f);
    EXPECT_TRUE(Dimmed());
}

TEST_F(HintsWindowTest, TheSkipButtonIsOfferedOnlyInASkippablePuzzleAndCostsFive) {
    OpenWindow();
    EXPECT_FALSE(window->skipButton->gameObject()->activeSelf());
    EXPECT_EQ(window->hintButton->transform()->localPosition(), HintsWindow::SHOW_BUTTON_SINGLE_POSITION);

    // One point short of the price, so the skip press has to raise the panel and leave both the
    // puzzle and the balance alone.
    SetBalance(4);
    level->currentView = puzzle;
    OpenWindow();
    EXPECT_TRUE(window->skipButton->gameObject()->activeSelf());
    EXPECT_EQ(window->hintButton->transform()->localPosition(), HintsWindow::SHOW_BUTTON_DOUBLE_POSITION);
    Press(window->skipButton.get());
    EXPECT_TRUE(window->moreHintsRaised());
    EXPECT_EQ(puzzle->skips, 0);
    EXPECT_EQ(Hints::hintsPoints, 4);
    // Showing a hint costs one point, so 4 becomes 3 even though the panel is raised.
    Press(window->hintButton.get());
    EXPECT_TRUE(level->hint.has_value()) << "the show button still works";
    EXPECT_EQ(Hints::hintsPoints, 3);

    // Exactly the price: the skip goes through and leaves 0.
    SetBalance(5);
    level->DeactivateHint();
    OpenWindow();
    Press(window->skipButton.get());
    EXPECT_EQ(puzzle->skips, 1);
    EXPECT_EQ(Hints::hintsPoints, 0);
}

TEST_F(HintsWindowTest, AnEmptyListDisablesTheShowButton) {
    // The list is rebuilt when the window is opened, so its sources have to be emptied first.
    level->components.clear();
    level->views.clear();
    OpenWindow();
    // The game button's own flag and the engine button's flag are separate, and both have to be
    // off.
    EXPECT_FALSE(window->hintButton->isEnabled);
    EXPECT_FALSE(window->hintButton->gameObject()->GetComponent<engine::Button>()->interactable);
}

TEST_F(HintsWindowTest, AnEndlessBalanceShowsTheSignAndNoVideos) {
    // One below the threshold is still an ordinary number and is printed as such, with the video
    // panel on offer.
    SetBalance(Hints::ENDLESS_HINT_POINTS - 1);
    OpenWindow();
    EXPECT_TRUE(window->lowerHolder->activeSelf());
    EXPECT_NE(window->hintCountText->text.find(std::to_string(Hints::ENDLESS_HINT_POINTS - 1)),
              std::string::npos);
    SetBalance(Hints::ENDLESS_HINT_POINTS);
    window->UpdateControls();
    const std::string& line = window->hintCountText->text;
    // The infinity sign takes three bytes in UTF-8, so the last three bytes of the line are
    // compared.
    EXPECT_EQ(line.substr(line.size() - 3), "\u221E");
    EXPECT_FALSE(window->lowerHolder->activeSelf());
}

TEST_F(HintsWindowTest, AGrantedVideoAddsExactlyOnePointSavesAndLowersThePanel) {
    SetBalance(0);
    OpenWindow();
    Press(window->hintButton.get());
    Press(window->videoButton.get());
    Press(window->videoButton.get()); // a second press while the first video runs
    // Long enough for the answer to arrive and then for the panel to slide down. Two counted
    // requests would show up as a balance of 2.
    Wait(kRewardDelay + 0.6f);
    EXPECT_EQ(Hints::hintsPoints, 1);
    // Fatal, because the next check reads through the optional.
    ASSERT_TRUE(SaveLoad::data.has_value());
    EXPECT_EQ(SaveLoad::data->hints, 1);
    EXPECT_FALSE(window->moreHintsRaised());
    EXPECT_NE(window->hintCountText->text.find('1'), std::string::npos);

    bridge->OnPlatformMessage("RewardGranted:RewardAddHint"); // no request pending
    EXPECT_EQ(Hints::hintsPoints, 1);
}

TEST_F(HintsWindowTest, TheNoVideoNoteOpensWhenThePlatformHasNoVideo) {
    ASSERT_TRUE(window->noAdsPopup && window->noAdsCloseButton) << "the prefab's note is bound";
    EXPECT_FALSE(window->noAdsPopup->activeSelf());
    SetBalance(0);
    OpenWindow();
    Press(window->videoButton.get());
    // Sent by hand straight after the press, ahead of the delayed desktop answer, which must then
    // find no request waiting.
    bridge->OnPlatformMessage("RewardUnavailable:RewardAddHint");
    EXPECT_TRUE(window->noAdsPopup->activeSelf());
    Wait(kRewardDelay + 0.2f);
    EXPECT_EQ(Hints::hintsPoints, 0) << "the request was answered: no late grant";
    window->noAdsCloseButton->Click();
    EXPECT_FALSE(window->noAdsPopup->activeSelf());

    // No companion on the platform side: no video can even be asked for.
    engine::JavaBridge::SetFactory([](const std::string&) { return nullptr; });
    SendMsgAndroidUtil::ResetForTests();
    engine.QueueDestroy(bridge->gameObject());
    // Destruction is queued, so the engine has to step before a new bridge is made. From here on
    // the fixture's bridge pointer is stale and is not used again.
    Wait(0.1f);
    engine::GameObject::Create("Bridge")->AddComponent<SendMsgAndroidUtil>();
    Press(window->videoButton.get());
    EXPECT_TRUE(window->noAdsPopup->activeSelf());
}

TEST_F(HintsWindowTest, ARewardArrivingAfterTheWindowIsGoneStillCounts) {
    SetBalance(0);
    OpenWindow();
    Press(window->videoButton.get());
    engine.QueueDestroy(window->gameObject());
    // The answer comes when the window no longer exists, so the grant must not depend on it. The
    // point goes to the shared balance.
    Wait(kRewardDelay + 0.2f);
    EXPECT_EQ(Hints::hintsPoints, 1);
}

} // namespace

namespace {

// Uses no fixture, so it registers the component types itself.
TEST(HintsWindowPrefabTest, ThePrefabNamesOnlyPicturesAndTextsThatExist) {
    engine::RegisterEngineComponents();
    auto& registry = engine::ComponentRegistry::Global();
    RegisterWindowComponents(registry);
    RegisterScreenComponents(registry);
    RegisterHintsComponents(registry);
    // The resource roots are global. They are kept here and put back at the end, which is reached
    // even when problems are found because the checks in between are not fatal.
    const auto roots = engine::Resources::roots();
    engine::Resources::SetRoots({TM_BINARY_DIR "/assets", TM_SOURCE_DIR "/assets"});
    SceneCheck check;
    // Makes each text id in the prefab count as a language key, to be looked up in the language
    // files added next.
    check.AddRule({"LocalizableText", "id", SceneCheck::Kind::LanguageKey});
    for (const char* language : {"English", "German"})
        check.AddLanguageFile(std::string(TM_SOURCE_DIR "/assets/Language/") + language);
    check.CheckPrefabFile(TM_SOURCE_DIR "/assets/prefabs/ui/HintsWindow.prefab.json");
    // Guards against an empty pass: a prefab that was not read would otherwise leave nothing to
    // complain about.
    EXPECT_EQ(check.filesChecked(), 1);
    for (const std::string& problem : check.errors())
        ADD_FAILURE() << problem;
    engine::Resources::SetRoots(roots);
}

} // namespace
