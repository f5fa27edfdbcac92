/*
 * Tests the application as a whole through Main: the order of start-up, the chapter and level a
 * new or returning player gets, the end of the intro, the back key and the numbering of levels. A
 * test sets the saved progress or launch level first, because StartGame acts on them, and without
 * either it plays as a first run. It then steps the engine until a condition holds and compares
 * the calls recorded in log and the starts listed in levelStarts. Waiting on conditions keeps the
 * tests free of exact loading and fading times.
 */
#include "WorldFixture.h"
#include "game/world/LevelNumbering.h"

#include <algorithm>

namespace {

using Location = Main::Location;

struct ApplicationTest : WorldFixture {};

TEST_F(ApplicationTest, StartUpRunsTheSubsystemsInTheirFixedOrder) {
    std::vector<std::string> steps;
    auto previous = engine::Log::SetSink([&](engine::Log::Level, std::string_view line) {
        // With position 0, rfind tests only the beginning of the line. The prefix is 10 characters
        // long, so substr(10) leaves just the name of the step.
        if (line.rfind("Start-up: ", 0) == 0)
            steps.emplace_back(line.substr(10));
    });
    StartGame();
    // The sink refers to the local list, so the previous one is put back before the function can
    // end.
    engine::Log::SetSink(previous);
    const std::vector<std::string> expected = {"settings, display scale, analytics",
                                               "save, language, model",
                                               "quality manager",
                                               "gestures",
                                               "screen fader",
                                               "chapter manager",
                                               "start screen",
                                               "window manager",
                                               "cross-promotion",
                                               "level select",
                                               "game",
                                               "first chapter 5"};
    EXPECT_EQ(steps, expected);
    // The subsystems' own Init ran in the same order, the game's HUD and inventory inside its step.
    const std::vector<std::string> inits = {"gestures.Init", "startScreen.Init", "windows.Init",
                                            "promo.Init",    "levelSelect.Init", "hud.Init",
                                            "inventory.Init"};
    std::vector<std::string> seen;
    // Keeps only the Init calls, so other calls recorded between them do not disturb the
    // comparison.
    std::copy_if(log.calls.begin(), log.calls.end(), std::back_inserter(seen),
                 [](const std::string& c) { return c.find(".Init") != std::string::npos; });
    EXPECT_EQ(seen, inits);
    EXPECT_EQ(main->location, Location::NONE);
    EXPECT_TRUE(game->gameObject()->activeSelf());
}

TEST_F(ApplicationTest, FirstRunPlaysTheIntroInChapterFiveBehindAReload) {
    StartGame();
    ASSERT_TRUE(Main::showIntro);
    ASSERT_TRUE(RunUntil([&] { return !levelStarts.empty(); }));
    // Level 14 is the second place in chapter 5, which is why start-up names chapter 5 as the
    // first chapter here.
    EXPECT_EQ(levelStarts, std::vector<std::string>{"level 14 in chapter 5 shown current 5"});
    EXPECT_EQ(main->location, Location::GAME);
    EXPECT_EQ(log.Count("sys.OpenMainMenu"), 1) << "the start screen came up once, over the first chapter";
    EXPECT_EQ(log.Count("sys.StartFlash 3"), 1) << "the intro reloads its chapter behind a fade";
    // Exactly one copy: the reload has to remove the scene it replaces.
    EXPECT_EQ(ScenesNamed("Chapter5"), 1);
}

TEST_F(ApplicationTest, TheIntroEndsInChapterOneUnderTheStartScreen) {
    StartGame();
    // Also waits for the fade to end, so the flash that belongs to the intro's start is over
    // before the log is cleared.
    ASSERT_TRUE(RunUntil([&] { return !levelStarts.empty() && !flash->active; }));
    // Hiding the start screen and emptying the log ensures that the checks below can be met only
    // by what IntroComplete sets off.
    startScreen->shown = false;
    log.calls.clear();
    main->IntroComplete();
    // Shown is tested before its id is read, since it can be null while no chapter is up.
    ASSERT_TRUE(RunUntil([&] { return Shown() && Shown()->id == 1 && !flash->active; }));
    Run(1);
    EXPECT_FALSE(Main::showIntro);
    EXPECT_EQ(manager->playChapter, -1);
    EXPECT_TRUE(startScreen->shown);
    EXPECT_EQ(main->location, Location::NONE);
    EXPECT_EQ(log.Count("sys.StartFlash 0"), 1) << "chapter 1 replaces chapter 5 behind a fade";
    EXPECT_EQ(ScenesNamed("Chapter5"), 0);
    EXPECT_EQ(ScenesNamed("Chapter1"), 1);
    EXPECT_FALSE(SaveLoad::data.has_value()) << "finishing the intro alone makes no save";
}

TEST_F(ApplicationTest, ReturningPlayerSeesTheChapterOfTheNextLevelUnderTheStartScreen) {
    // Levels 4 to 6 make up chapter 2, hence the chapter expected below.
    ReturningPlayer(4);
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Shown() != nullptr; }));
    // One more second gives a wrongly started level time to appear in levelStarts.
    Run(1);
    EXPECT_EQ(Shown()->id, 2);
    EXPECT_TRUE(startScreen->shown);
    EXPECT_TRUE(levelStarts.empty()) << "nothing is started";
    EXPECT_EQ(main->location, Location::NONE);
    EXPECT_EQ(log.Count("sys.StartFlash 0") + log.Count("sys.StartFlash 3"), 0)
        << "the first chapter switches without a fade";
}

TEST_F(ApplicationTest, AStartLevelFromTheCommandLineIsStartedHalfASecondAfterItsChapter) {
    ReturningPlayer(1);
    // Must be set before StartGame. Level 8 lies in chapter 3, so this also shows that the launch
    // level wins over the saved progress, which would lead to chapter 1.
    Main::launchStartLevel = 8;
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Shown() != nullptr; }));
    // Uses the engine's time, not the clock, so the measured gap does not depend on the speed of
    // the machine.
    const double shownAt = engine.time().time;
    EXPECT_TRUE(startScreen->shown);
    ASSERT_TRUE(RunUntil([&] { return !levelStarts.empty(); }));
    EXPECT_GE(engine.time().time - shownAt, 0.5);
    EXPECT_EQ(levelStarts, std::vector<std::string>{"level 8 in chapter 3 shown current 3"});
    EXPECT_FALSE(startScreen->shown);
}

TEST_F(ApplicationTest, EveryLevelStartButTheIntroRechecksTheFrameRate) {
    ReturningPlayer(12);
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Shown() && !flash->active; }));
    // Gives the frame-rate measurement time to begin. The assertion after it is fatal because the
    // later checks mean nothing unless counting is on.
    Run(2.5);
    ASSERT_TRUE(quality->counting);
    main->StartLevel(14);
    EXPECT_TRUE(quality->counting) << "the intro leaves the measurement running";
    ASSERT_TRUE(RunUntil([&] { return !levelStarts.empty() && !flash->active; }));
    Run(2.5);
    // Level 13 is in chapter 5 like the intro, so the different outcome comes from the level and
    // not from the chapter.
    main->StartLevel(13);
    EXPECT_FALSE(quality->counting) << "the check concluded the measurement";
}

TEST_F(ApplicationTest, TheBackKeyActsByLocation) {
    StartGame();
    // The null entry stands for the start screen, where back must set off none of the three
    // actions.
    const std::pair<Location, const char*> cases[] = {{Location::NONE, nullptr},
                                                      {Location::LEVEL_SELECT, "levelSelect.GoBack"},
                                                      {Location::WINDOW, "windows.GoBack"},
                                                      {Location::GAME, "hud.Options"}};
    for (const auto& [location, expected] : cases) {
        log.calls.clear();
        main->location = location;
        engine.Service<engine::Input>().Feed(engine::InputFrame{{}, {engine::Key::Back}});
        engine.Step(1 / 60.f);
        // Keeps every action back could lead to, not just the expected one, so a round also fails
        // when a second handler answers the same key.
        const std::vector<std::string> actions = [&] {
            std::vector<std::string> out;
            for (const auto& c : log.calls)
                if (c == "levelSelect.GoBack" || c == "windows.GoBack" || c == "hud.Options")
                    out.push_back(c);
            return out;
        }();
        if (expected)
            EXPECT_EQ(actions, std::vector<std::string>{expected}) << static_cast<int>(location);
        else
            EXPECT_TRUE(actions.empty());
    }
}

TEST_F(ApplicationTest, TheSpaceKeyHintShortcutIsForDeveloperBuildsOnly) {
    StartGame();
    main->location = Location::GAME;
    engine.Service<engine::Input>().Feed(engine::InputFrame{{}, {engine::Key::Space}});
    engine.Step(1 / 60.f);
#ifdef TM_DEVELOPER
    EXPECT_EQ(log.Count("hud.TestHint"), 1);
#else
    EXPECT_EQ(log.Count("hud.TestHint"), 0);
#endif
}

// By this table chapters 1 to 4 hold three levels each, and chapter 5 holds levels 13 and 14.
TEST(LevelNumberingTest, ChaptersAndPlacesOfEveryLevel) {
    struct Case {
        int global, chapter, place;
    };
    const Case cases[] = {{1, 1, 1}, {2, 1, 2},  {3, 1, 3},  {4, 2, 1},  {6, 2, 3}, {7, 3, 1},
                          {9, 3, 3}, {10, 4, 1}, {12, 4, 3}, {13, 5, 1}, {14, 5, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelNumbering::ChapterOf(c.global), c.chapter) << c.global;
        EXPECT_EQ(ChapterManager::GetChapterFromLevel(c.global), c.chapter) << c.global;
        EXPECT_EQ(LevelNumbering::PlaceInChapter(c.global), c.place) << c.global;
        // Checks the way back as well: chapter 2, place 3 comes after the three levels of chapter
        // 1 and gives 3 + 3 = 6.
        EXPECT_EQ(LevelNumbering::Global(c.chapter, c.place), c.global);
    }
    EXPECT_EQ(LevelNumbering::ChapterOf(0), 1) << "no level yet: the first chapter";
    // Numbers past the end stay in the last chapter; at three levels a chapter, 99 would otherwise
    // fall in chapter 33.
    EXPECT_EQ(LevelNumbering::ChapterOf(99), 5);
}

} // namespace
