/*
 * Plays the game from the start screen through level starts, chapter reloads, browsing and level
 * completion, stepping frames until the screen settles. A test brings the game to a known chapter,
 * triggers one transition, waits on a condition, and then compares the loaded scenes, the recorded
 * calls and the level starts. Chapters and levels are held through engine::Ref, which turns false
 * once the object is destroyed, so a test can tell a reload from a chapter that stayed loaded.
 */
#include "WorldFixture.h"
#include "engine/automation/ScriptRunner.h"
#include "game/world/WorldAutomation.h"

#include <utility>

namespace {

// The helpers use ASSERT, which leaves only the helper itself, so a test continues with its next
// line after a failed wait.
struct ChapterFlowTest : WorldFixture {
    // A returning player whose next level is in chapter 2, with the start screen up and idle.
    void StartInChapterTwo() {
        // Level 3 as the last completed one makes level 4 the next, and the start screen then
        // shows chapter 2.
        ReturningPlayer(3);
        StartGame();
        ASSERT_TRUE(RunUntil([&] { return Shown() && Idle(); }));
        ASSERT_EQ(Shown()->id, 2);
    }
    // Waits for the first recorded start. levelStarts is not cleared here, so on a second call in
    // one test the wait would rest on Idle() alone.
    void PlayLevel(int level) {
        main->StartLevel(level);
        ASSERT_TRUE(RunUntil([&] { return !levelStarts.empty() && Idle(); }));
    }
};

TEST_F(ChapterFlowTest, ALevelStartReloadsEvenTheCurrentChapterAndStartsOnceItIsShown) {
    StartInChapterTwo();
    const engine::Ref<Chapter> before = Shown();
    // Drops the calls made while the game started, so the flash count below covers the reload
    // alone.
    log.calls.clear();
    PlayLevel(5);
    EXPECT_FALSE(before) << "the chapter scene was unloaded and loaded again";
    EXPECT_EQ(levelStarts, std::vector<std::string>{"level 5 in chapter 2 shown current 2"});
    EXPECT_EQ(log.Count("sys.StartFlash 3"), 1);
    EXPECT_EQ(ScenesNamed("Chapter2"), 1);
    EXPECT_EQ(Level::instance->id, 5);
    EXPECT_EQ(main->location, Main::Location::GAME);
    EXPECT_EQ(manager->playChapter, 2);
    EXPECT_EQ(Shown()->level, 2);
}

// Starts the level again from inside the first reload's FlashIn, while its chapter loads.
Main* restartingMain = nullptr;
// A one-shot listener: it acts only while restartingMain is set, so the test arms it just before
// its own StartLevel.
void RestartDuringReload(EventManager::SystemEventType type, EventPayload data) {
    if (type == EventManager::SystemEventType::FlashIn &&
        data.AsEnum<Flash::FlashType>() == Flash::FlashType::Reload && restartingMain) {
        // Cleared before StartLevel runs, so a reload flash fired by this second start finds null
        // and does not start the level yet again.
        Main* main = std::exchange(restartingMain, nullptr);
        ASSERT_TRUE(ChapterManager::instance->isLoading());
        main->StartLevel(5);
    }
}

TEST_F(ChapterFlowTest, ASecondStartDuringTheReloadStartsTheLevelOnceAndUncovers) {
    StartInChapterTwo();
    restartingMain = main;
    EventManager::OnSystemEvent.Add(&RestartDuringReload);
    main->StartLevel(5);
    ASSERT_TRUE(RunUntil([&] { return !levelStarts.empty() && Idle(); }));
    // Keeps running after the first start, so a late second start would show up in levelStarts and
    // a cover raised again in flash->active.
    Run(1);
    EXPECT_EQ(restartingMain, nullptr);
    EXPECT_EQ(levelStarts, std::vector<std::string>{"level 5 in chapter 2 shown current 2"});
    EXPECT_EQ(ScenesNamed("Chapter2"), 1);
    EXPECT_FALSE(flash->active);
}

// Play in chapter 2, look at chapter 3, return: the played chapter goes through paused, hidden,
// shown and resumed without being unloaded. The single entry in levelStarts at the end proves that
// no step restarted the level.
TEST_F(ChapterFlowTest, BrowsingAwayKeepsThePlayedChapterAndComingBackLoadsNothing) {
    StartInChapterTwo();
    PlayLevel(5);
    const engine::Ref<Chapter> played = Shown();
    main->GotoLevelSelect(true, true, false);
    ASSERT_TRUE(RunUntil([&] { return Idle(); }));
    EXPECT_FALSE(played->active) << "the level list pauses the played chapter";

    manager->LoadChapter(3);
    ASSERT_TRUE(RunUntil([&] { return Shown() && Shown()->id == 3 && Idle(); }));
    ASSERT_TRUE(played) << "the played chapter stays loaded";
    EXPECT_FALSE(played->content->activeSelf()) << "and hidden";
    EXPECT_EQ(ScenesNamed("Chapter3"), 1);

    manager->LoadChapter(2);
    Run(2);
    EXPECT_EQ(Shown(), played.get()) << "the same chapter, switched back without a load";
    EXPECT_TRUE(played->content->activeSelf());
    EXPECT_EQ(ScenesNamed("Chapter3"), 0) << "the browsed chapter went after the fade";
    EXPECT_EQ(ScenesNamed("Chapter2"), 1);

    main->BackToGame();
    Run(2);
    EXPECT_TRUE(played->active) << "play resumes where it was left";
    EXPECT_EQ(Level::instance->id, 5);
    EXPECT_EQ(levelStarts.size(), 1u) << "nothing restarted";
}

TEST_F(ChapterFlowTest, TheStartScreenFromPlayReloadsTheChapterAndEndsPlay) {
    StartInChapterTwo();
    PlayLevel(4);
    const engine::Ref<Chapter> played = Shown();
    // FakeStartScreen raises this flag again when OpenMainMenu fires, so the change begins with
    // the screen down.
    startScreen->shown = false;
    main->GotoStartscreen();
    // The old and the new chapter both have id 2, so the wait compares the objects; comparing ids
    // could not tell the reload from the chapter already there.
    ASSERT_TRUE(RunUntil([&] { return Shown() && Shown() != played.get() && Idle(); }));
    EXPECT_FALSE(played);
    EXPECT_EQ(manager->playChapter, -1);
    EXPECT_EQ(main->location, Main::Location::NONE);
    EXPECT_EQ(Shown()->id, 2);
    EXPECT_EQ(ScenesNamed("Chapter2"), 1);
}

TEST_F(ChapterFlowTest, AnOutroCoverStaysOnUntilTheNextScreenChange) {
    StartInChapterTwo();
    PlayLevel(4);
    Level::instance->StartOutro(0);
    Run(3);
    EXPECT_TRUE(flash->active);
    EXPECT_FLOAT_EQ(flash->flashValue, 1);
    EXPECT_EQ(hud->introText, "null") << "the outro text was shown (no language file here)";
    EXPECT_EQ(log.Count("hud.Outro"), 1);
}

TEST_F(ChapterFlowTest, ALevelCompletesOnceAndGoesToTheLevelList) {
    StartInChapterTwo();
    PlayLevel(4);
    // Both calls come without a frame between them, so the second meets a level that has completed
    // but has not been left yet.
    Level::instance->LevelComplete();
    Level::instance->LevelComplete();
    EXPECT_EQ(Model::lastCompleteLevel, 4);
    EXPECT_EQ(log.Count("windows.Close"), 1) << "Game.LevelComplete ran once";
    EXPECT_EQ(main->location, Main::Location::LEVEL_SELECT);
    // The location is checked right after the calls, while the list itself is given frames to
    // appear.
    ASSERT_TRUE(RunUntil([&] { return log.Count("levelSelect.Show") == 1; }));
    EXPECT_TRUE(SaveLoad::data.has_value()) << "progress was saved";
}

TEST_F(ChapterFlowTest, TheFinaleLeadsToTheStartScreenWithTheMoreGamesWindow) {
    // StartInChapterTwo does not fit here because it asserts chapter 2; with 12 levels done, the
    // next one is 13.
    ReturningPlayer(12);
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Shown() && Idle(); }));
    PlayLevel(13);
    startScreen->shown = false;
    Level::instance->LevelComplete();
    // FakeWindows writes the window type as its number, here 2. These checks run straight after
    // LevelComplete, with no frame stepped.
    EXPECT_EQ(log.Count("windows.Show 2"), 1);
    EXPECT_EQ(log.Count("levelSelect.Show"), 0);
    EXPECT_EQ(main->location, Main::Location::NONE);
}

TEST_F(ChapterFlowTest, ADestroyedLevelIgnoresTheOutroFade) {
    StartInChapterTwo();
    PlayLevel(4);
    Level* level = Level::instance.get();
    level->StartOutro(0);
    // Destroyed after the fade has begun. Without this line the same steps record hud.Outro once,
    // which is what gives the zero below its meaning.
    engine::Destroy(level->gameObject());
    Run(3);
    EXPECT_FALSE(Level::instance);
    EXPECT_EQ(log.Count("hud.Outro"), 0);
}

TEST_F(ChapterFlowTest, ScriptsSeeWhereThePlayerIs) {
    engine::ScriptRunner runner(engine);
    AddWorldAutomation(runner);
    // A condition that cannot be evaluated counts as false, so a misspelt word fails its
    // EXPECT_TRUE, even behind "not".
    auto holds = [&](std::vector<std::string> words) {
        std::string why;
        return runner.Evaluate(words, &why).value_or(false);
    };
    StartInChapterTwo();
    EXPECT_TRUE(holds({"location", "==", "NONE"}));
    EXPECT_TRUE(holds({"level", "==", "0"}));
    main->StartLevel(5);
    // One frame is enough to begin the cover and too short to finish it, so the script sees the
    // fade in progress.
    engine.Step(1 / 60.f);
    EXPECT_TRUE(holds({"fading"}));
    ASSERT_TRUE(RunUntil([&] { return !levelStarts.empty() && Idle(); }));
    EXPECT_TRUE(holds({"location", "==", "GAME"}));
    EXPECT_TRUE(holds({"level", "==", "5"}));
    EXPECT_TRUE(holds({"view", "==", "-1"}));
    EXPECT_TRUE(holds({"not", "complete"}));
    Level::instance->LevelComplete();
    EXPECT_TRUE(holds({"complete"}));
    EXPECT_TRUE(holds({"lastCompleteLevel", "==", "5"}));
}

} // namespace
