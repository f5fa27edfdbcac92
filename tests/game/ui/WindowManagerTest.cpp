/*
 * Drives the window manager through opening, replacing and closing windows, and checks both what
 * is on screen and where the player ends up. A test asks for a window or clicks one of its
 * buttons, lets engine time pass with Run or Step, then reads the manager's type and busy flag,
 * the background and the location kept in main. Timing carries most of the meaning: reveals and
 * hides last as long as the constants below, and a request made while a box is still revealing is
 * dropped. Checks placed before the next Run therefore cover what has to happen at once, and those
 * after it what the end of an animation brings.
 */
#include "WindowFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/Credits.h"
#include "game/ui/HelpWindow.h"
#include "game/ui/OptionsWindow.h"
#include "game/world/Level.h"

#include <fstream>

namespace windows_test {
namespace {

using Location = Main::Location;
using Type = WindowManager::WindowType;
constexpr double kReveal = 0.8;  // the box reveal
constexpr double kHide = 0.5;    // the box hide
constexpr double kSettle = 0.05; // a few frames past a callback

class WindowManagerTest : public WindowFixture {
protected:
    // A level being played below the windows, switched off as the HUD does for the options.
    Level* StartPlaying() {
        engine::GameObject* go = engine::GameObject::Create("Level");
        go->SetActive(false);
        Level* level = go->AddComponent<Level>();
        Level::instance = level;
        // The level starts out paused, so a test can tell from level->active whether closing a
        // window resumed play.
        level->Activate(false);
        main->location = Location::GAME;
        return level;
    }
    // Leaves the manager idle with the window fully shown, so that the caller's next request is
    // not dropped. The ASSERT macros return from this helper only: a failure is recorded, but the
    // calling test carries on.
    void OpenAndSettle(Type type, bool fromGame) {
        manager->ShowWindow(type, fromGame);
        Run(kReveal + kSettle);
        ASSERT_EQ(shownType(), type);
        ASSERT_FALSE(manager->busy);
    }
};

TEST_F(WindowManagerTest, MainStartsTheManagerWithEveryWindowClosed) {
    EXPECT_EQ(WindowManager::instance.get(), manager);
    EXPECT_EQ(shownType(), Type::NONE);
    EXPECT_FALSE(windowsObject->activeSelf());
    for (Type type : {Type::OPTIONS, Type::HELP, Type::CREDITS, Type::RATEUS, Type::EXIT}) {
        ASSERT_NE(manager->WindowFor(type), nullptr) << WindowManager::WindowTypeName(type);
        // Each window needs this link back to its manager, since its own buttons and animations
        // act through it.
        EXPECT_EQ(manager->WindowFor(type)->manager.get(), manager);
    }
    EXPECT_EQ(manager->options->header->text, "SETTINGS") << "captions come from the language, in upper case";
}

TEST_F(WindowManagerTest, OptionsThenHelpKeepsTheBackgroundAndTheLocationBelowAndBackReturnsToPlay) {
    Level* level = StartPlaying();
    OpenAndSettle(Type::OPTIONS, true);
    EXPECT_EQ(main->location, Location::WINDOW);
    EXPECT_NEAR(backgroundAlpha(), 0.3f, 1e-4);

    manager->options->howToPlayButton->Click();
    float lowest = 1;
    // About 81 frames at 60 a second: the options hide for 0.5 s, help reveals for 0.8 s, and a
    // few frames are left over. The alpha is sampled on every frame because a dip between the two
    // windows would be gone again by the end.
    for (int frame = 0; frame < (kHide + kReveal + kSettle) * 60; ++frame) {
        Step();
        lowest = std::min(lowest, backgroundAlpha());
    }
    EXPECT_NEAR(lowest, 0.3f, 1e-4) << "the background stays up between the two windows";
    EXPECT_EQ(shownType(), Type::HELP);
    EXPECT_FALSE(manager->options->gameObject()->activeSelf());
    EXPECT_TRUE(manager->fromGame) << "help carries the options window's from-game flag";
    // The location saved on opening has to survive the change of window. Were it saved again for
    // help, it would hold WINDOW and back could not return to play.
    EXPECT_EQ(manager->oldLocation, Location::GAME);
    EXPECT_EQ(main->location, Location::WINDOW);

    PressBack();
    // Checked before the hide has run: the location and the level come back at the key press,
    // while the window itself is gone only after the hide.
    EXPECT_EQ(main->location, Location::GAME) << "back goes straight to play, not to the options";
    EXPECT_TRUE(level->active) << "the level is switched on again";
    Run(kHide + kSettle);
    EXPECT_EQ(shownType(), Type::NONE);
    EXPECT_FALSE(windowsObject->activeSelf());
    EXPECT_FALSE(manager->currentWindow);
    EXPECT_NEAR(backgroundAlpha(), 0, 1e-4);
}

TEST_F(WindowManagerTest, BackKeyClosesTheWindowAndRestoresWhereThePlayerWas) {
    // The same manager serves all three rounds, so each one has to end fully closed or the next
    // opening would fail.
    for (Location below : {Location::NONE, Location::LEVEL_SELECT, Location::GAME}) {
        SCOPED_TRACE(static_cast<int>(below));
        main->location = below;
        OpenAndSettle(Type::CREDITS, false);
        PressBack();
        EXPECT_EQ(main->location, below);
        Run(kHide + kSettle);
        EXPECT_EQ(shownType(), Type::NONE);
    }
    main->location = Location::NONE;
    PressBack();
    Run(kHide);
    EXPECT_EQ(shownType(), Type::NONE) << "the back key on the start screen opens nothing";
}

TEST_F(WindowManagerTest, RequestsDuringARevealAreIgnoredAlsoForTheNextWindowOfARunButBackIsKept) {
    manager->ShowWindow(Type::OPTIONS, false);
    Run(0.4);
    manager->ShowWindow(Type::CREDITS, false);
    // 1.2 s have passed since the options were asked for, well beyond their 0.8 s reveal. Credits
    // asked for at 0.4 s would have begun to replace them by now if the request had been kept.
    Run(kReveal);
    EXPECT_EQ(shownType(), Type::OPTIONS);

    manager->ShowWindow(Type::HELP, false);
    // The options take 0.5 s to hide, so help is 0.2 s into its reveal and has 0.6 s to go.
    Run(kHide + 0.2); // the help box is revealing now
    ASSERT_EQ(manager->currentWindowType, Type::HELP);
    EXPECT_TRUE(manager->busy);
    PressBack();
    EXPECT_EQ(main->location, Location::WINDOW) << "the window finishes opening first";
    // The reveal ends 0.6 s into this run. The kept back press then restores the location and
    // starts the hide, which still has about 0.3 s left when the run is over.
    Run(kReveal);
    EXPECT_EQ(main->location, Location::NONE) << "then the back press kept for it closes it";
    Run(kHide + kSettle);
    EXPECT_EQ(shownType(), Type::NONE);
    EXPECT_FALSE(manager->busy);
}

// Two quick presses: the first closes the window once it is open, the second is no window's.
TEST_F(WindowManagerTest, ABackPressRightAfterAWindowStartsOpeningClosesItOnceOpen) {
    main->location = Location::GAME;
    manager->ShowWindow(Type::OPTIONS, true);
    Run(0.1);
    PressBack();
    Run(0.1);
    PressBack();
    // The reveal ends 0.8 s after the request and the hide that follows at 1.3 s. With the 0.2 s
    // already spent, this run reaches 1.55 s, so there is time left for a wrongly kept second
    // press to show its effect.
    Run(kReveal + kHide + kSettle);
    EXPECT_EQ(shownType(), Type::NONE);
    EXPECT_EQ(main->location, Location::GAME);
    EXPECT_FALSE(manager->busy);
}

TEST_F(WindowManagerTest, MainMenuFromTheStartScreenOptionsLeavesNothingLockedUp) {
    // The log has to exist before the click, because it counts the events fired while it listens.
    SystemEventLog* log = SystemEventLog::Make();
    OpenAndSettle(Type::OPTIONS, false);
    manager->options->mainMenuButton->Click();
    EXPECT_EQ(main->location, Location::NONE);
    EXPECT_EQ(log->Count(SystemEventLog::Type::OpenMainMenu), 0) << "the start screen is already up";
    Run(kHide + kSettle);
    EXPECT_EQ(shownType(), Type::NONE);
    EXPECT_FALSE(manager->currentWindow);

    // A second full round shows that the first left neither the busy flag nor the saved location
    // behind.
    OpenAndSettle(Type::OPTIONS, false);
    PressBack();
    Run(kHide + kSettle);
    EXPECT_EQ(shownType(), Type::NONE);
    EXPECT_EQ(main->location, Location::NONE);
}

TEST_F(WindowManagerTest, MainMenuDuringPlayGoesToTheStartScreen) {
    SystemEventLog* log = SystemEventLog::Make();
    StartPlaying();
    OpenAndSettle(Type::OPTIONS, true);
    manager->options->mainMenuButton->Click();
    ASSERT_EQ(log->Count(SystemEventLog::Type::OpenMainMenu), 1);
    EXPECT_TRUE(log->Last(SystemEventLog::Type::OpenMainMenu).AsBool()) << "the played chapter is left";
    EXPECT_EQ(main->location, Location::NONE);
    Run(kHide + kSettle);
    EXPECT_EQ(shownType(), Type::NONE);
}

TEST_F(WindowManagerTest, SelectLevelGoesToTheLevelList) {
    StartPlaying();
    OpenAndSettle(Type::OPTIONS, true);
    manager->options->selectLevelButton->Click();
    EXPECT_EQ(main->location, Location::LEVEL_SELECT);
    Run(kHide + kSettle);
    EXPECT_EQ(shownType(), Type::NONE);
}

TEST_F(WindowManagerTest, AnInstantCloseCutsTheRevealShortWithoutLateCallbacks) {
    StartPlaying();
    manager->ShowWindow(Type::OPTIONS, true);
    Run(0.3);
    // The reveal is cut at 0.3 s, so its own end would have come 0.5 s from now. The window has to
    // be gone without any frame being stepped.
    manager->CloseWindow(true);
    EXPECT_EQ(shownType(), Type::NONE);
    EXPECT_FALSE(windowsObject->activeSelf());
    EXPECT_EQ(main->location, Location::WINDOW) << "the caller of an instant close sets the location";
    EXPECT_NEAR(backgroundAlpha(), 0, 1e-4);

    manager->ShowWindow(Type::CREDITS, true);
    // At 0.6 s the end of the cut reveal (0.5 s) has passed, but the credits' own reveal (0.8 s)
    // has not. A callback left over from the options would already have cleared the busy flag.
    Run(0.6); // past the moment the cut reveal would have ended
    EXPECT_TRUE(manager->busy) << "the credits box is still revealing";
    Run(0.2 + kSettle);
    EXPECT_FALSE(manager->busy);
    EXPECT_EQ(shownType(), Type::CREDITS);
}

TEST_F(WindowManagerTest, SoundAndMusicSwitchesSaveAtOnceAndNameTheirState) {
    OpenAndSettle(Type::OPTIONS, false);
    OptionsWindow* options = manager->options.get();
    const auto savedFile = fs::path(SaveLoad::FilePath(dataFolder.string()));
    EXPECT_EQ(options->soundText->text, "SOUND ON");

    options->soundButton->Click();
    ASSERT_TRUE(fs::exists(savedFile));
    ASSERT_TRUE(SaveLoad::data.has_value());
    EXPECT_TRUE(SaveLoad::data->muteSound);
    EXPECT_EQ(options->soundText->text, "SOUND OFF");
    EXPECT_EQ(options->soundIcon->sprite, "UI/ButtonSoundOff");
    // Removing the file makes its return proof of a second write; otherwise the file from the
    // first click would satisfy the check.
    fs::remove(savedFile);
    options->soundButton->Click();
    EXPECT_TRUE(fs::exists(savedFile)) << "the second press saves again";
    EXPECT_FALSE(SaveLoad::data->muteSound);
    EXPECT_EQ(options->soundText->text, "SOUND ON");

    options->musicButton->Click();
    EXPECT_TRUE(SaveLoad::data->muteMusic);
    // The two switches share one save record, so changing the music must leave the sound setting
    // as it was.
    EXPECT_FALSE(SaveLoad::data->muteSound);
    EXPECT_EQ(options->musicText->text, "MUSIC OFF");
}

TEST_F(WindowManagerTest, HelpOpensOnTheControlsPageAndIgnoresPagesAskedForDuringASwitch) {
    OpenAndSettle(Type::HELP, false);
    HelpWindow* help = manager->helpWindow.get();
    using Page = HelpWindow::HelpWindowType;
    // The help window has a busy flag of its own: the manager is already idle here, while the page
    // inside is still being switched.
    EXPECT_TRUE(help->busy) << "the inner box closes and reopens on the controls page";
    Run(kHide);
    EXPECT_EQ(help->currentWindow, Page::CONTROLS);
    EXPECT_TRUE(help->controlsContent->activeSelf());
    EXPECT_FALSE(help->storyContent->activeSelf());
    EXPECT_EQ(help->header->text, "CONTROLS");
    // The two buttons name the pages that are not shown, so the meaning of a button changes with
    // the page. The second leads to the story from here, and to the controls once the story is up.
    EXPECT_EQ(help->button1Text->text, "HOW TO PLAY");
    EXPECT_EQ(help->button2Text->text, "STORY");
    EXPECT_FALSE(help->busy);

    help->button2->Click(); // to the story
    Run(0.2);
    // This click comes 0.2 s into the switch. The run after it lasts 1.3 s, long enough for a page
    // request that had been queued to replace the story.
    help->button1->Click(); // how to play, while the switch runs
    Run(kHide + kReveal);
    EXPECT_EQ(help->currentWindow, Page::STORY);
    EXPECT_TRUE(help->storyContent->activeSelf());
    EXPECT_FALSE(help->controlsContent->activeSelf());
    EXPECT_EQ(help->header->text, "STORY");
    EXPECT_EQ(help->button1Text->text, "HOW TO PLAY");
    EXPECT_EQ(help->button2Text->text, "CONTROLS");
    EXPECT_NE(help->storyText1->text.find("\n\n"), std::string::npos);
    EXPECT_FALSE(help->busy);
}

TEST_F(WindowManagerTest, HelpOpenedAgainDuringAnOldPageSwitchStillEndsOnTheControls) {
    OpenAndSettle(Type::HELP, false);
    Run(kHide);
    HelpWindow* help = manager->helpWindow.get();
    help->button2->Click(); // to the story
    PressBack();
    Run(kHide + kSettle);
    // About 0.55 s after the click on the story, so the old switch and the new opening overlap.
    // The new opening has to win, or help would come up on the page left from last time.
    manager->ShowWindow(Type::HELP, false); // the old switch is still revealing the story
    Run(3);
    EXPECT_EQ(help->currentWindow, HelpWindow::HelpWindowType::CONTROLS);
    EXPECT_TRUE(help->controlsContent->activeSelf());
    EXPECT_FALSE(help->busy);
}

TEST_F(WindowManagerTest, APlainCloseAfterARunOfWindowsClosesTheLastOne) {
    OpenAndSettle(Type::OPTIONS, false);
    manager->ShowWindow(Type::HELP, false);
    Run(kHide + kReveal + kSettle);
    ASSERT_EQ(shownType(), Type::HELP);
    // False asks for the animated close, so the window is gone only after the hide. The manager
    // has to hide help, the window that replaced the options, and not the one that started the
    // run.
    manager->CloseWindow(false);
    Run(kHide + kSettle);
    EXPECT_EQ(shownType(), Type::NONE);
    EXPECT_FALSE(manager->helpWindow->gameObject()->activeSelf());
}

TEST_F(WindowManagerTest, ARequestForAWindowTheSceneLacksChangesNothing) {
    // The shipped windows include more games; a scene without it must not lock the manager.
    manager->moreGames.Reset();
    main->location = Location::GAME;
    manager->ShowWindow(Type::MORE, true);
    EXPECT_EQ(shownType(), Type::NONE);
    EXPECT_FALSE(manager->busy);
    EXPECT_EQ(main->location, Location::GAME);
    OpenAndSettle(Type::OPTIONS, true);
    manager->options->moreGamesButton->Click();
    // Waits as long as a hide takes, so options that had wrongly begun to close for the missing
    // window would be gone by the check.
    Run(kHide + kSettle);
    EXPECT_EQ(shownType(), Type::OPTIONS) << "the options stay up";
}

} // namespace
} // namespace windows_test
