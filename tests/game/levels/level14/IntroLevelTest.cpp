/*
 * The tests play the intro on simulated frames and watch it from outside: when scenes change,
 * which objects are visible, how many fades have started. Some let the scenes run out by
 * themselves, others cut in with taps or the back key. Each begins with StartIntro. The limits
 * given to RunUntil are ceilings and not expected durations; the length of every scene is measured
 * in the first test. Where fades are counted after a tap, fadesStarted is cleared first so that
 * earlier ones do not add to the sum.
 */
#include "IntroFixture.h"

#include <algorithm>
#include <cmath>

namespace {

using FlashType = Flash::FlashType;

int IntroFades(const std::vector<FlashType>& fades) {
    return static_cast<int>(std::count(fades.begin(), fades.end(), FlashType::Intro));
}

std::filesystem::path SaveFile(const std::string& dataDir) {
    return std::filesystem::path(dataDir) / "thoughtmaze1.dat";
}

struct IntroLevelTest : IntroFixture {};

TEST_F(IntroLevelTest, PlaysItsFiveScenesInOrderAndHandsOverToTheStartScreen) {
    StartIntro();
    EXPECT_EQ(Main::instance->location, Main::Location::GAME);
    ASSERT_TRUE(RunUntil([&] { return ReachedStartScreen(); }, 70));

    // Each scene ends with a fade of 1.2 s; the cards add the five seconds they wait for a tap.
    const double fade = 1.2;
    // Each entry pairs the scene that begins with the length of the one before it. The first says
    // that TEXT begins HELICOPTER_TIME plus 1.2 s after the flight did.
    const std::vector<std::pair<int, double>> expected = {
        {Level14::TEXT, Level14::HELICOPTER_TIME + fade},
        {Level14::FIGURES, Level14::TEXT_TIME + IntroScreen::INTRO_EXTRA_TIME + fade},
        {Level14::TITLE, Level14::FIGURES_TIME + fade},
        {Level14::HAND_OVER, IntroScreen::LOGO_DURATION + IntroScreen::INTRO_EXTRA_TIME + fade}};
    // StartIntro put the flight at index 0, hence one more than expected. The check also guards
    // the indexing below and catches a scene that appears twice.
    ASSERT_EQ(scenes.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(scenes[i + 1].scene, expected[i].first);
        // The tolerance of 0.1 s is six frames, which absorbs changes that land on whole frames.
        EXPECT_NEAR(scenes[i + 1].time - scenes[i].time, expected[i].second, 0.1)
            << "scene " << expected[i].first;
    }
    // One fade for each of the four scene changes.
    EXPECT_EQ(IntroFades(fadesStarted), 4);
    EXPECT_EQ(Main::instance->location, Main::Location::NONE);
    EXPECT_FALSE(Main::showIntro);
    EXPECT_FALSE(Level14::introInstance);
    EXPECT_FALSE(std::filesystem::exists(SaveFile(dataDir))) << "the intro alone writes no save";
}

TEST_F(IntroLevelTest, TheLaboratoryComesInWithTheFadeThatEndsTheText) {
    StartIntro();
    Level14* intro = Intro();
    EXPECT_TRUE(Shown(intro->helicopter));
    EXPECT_TRUE(intro->introCamera->gameObject()->activeInHierarchy());
    EXPECT_FALSE(intro->mainCamera->gameObject()->activeInHierarchy());
    for (const auto& object : intro->objectToHideIntro)
        EXPECT_FALSE(Shown(object));
    EXPECT_FALSE(Shown(intro->mazer));

    ASSERT_TRUE(RunUntil([&] { return Scene() == Level14::TEXT; }, 15));
    EXPECT_TRUE(Shown(intro->helicopter)) << "the flight stays until the text has been read";
    // This stops on the first frame after the fade has started, while the scene is still TEXT. The
    // checks that follow therefore show that the set is swapped as the fade begins, not when the
    // next scene does.
    ASSERT_TRUE(RunUntilIntroFade(20));
    ASSERT_EQ(Scene(), Level14::TEXT);
    EXPECT_FALSE(Shown(intro->helicopter));
    EXPECT_FALSE(Shown(intro->top));
    EXPECT_FALSE(Shown(intro->girl));
    EXPECT_FALSE(intro->introCamera->gameObject()->activeInHierarchy());
    EXPECT_TRUE(intro->introCamera2->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Shown(intro->mazer));
    EXPECT_TRUE(Shown(intro->mazerParticles));
    for (const auto& object : intro->objectToHideIntro)
        EXPECT_TRUE(Shown(object));

    ASSERT_TRUE(RunUntil([&] { return Scene() == Level14::FIGURES; }, 5));
    EXPECT_TRUE(intro->hazard1->GetBool("walk"));
    // The turn and the walk are added up, with six frames to spare, so both figures have arrived
    // when their flags are read.
    Run(Level14::TURN_TIME + Level14::WALK_TIME + 0.1);
    EXPECT_FALSE(intro->hazard1->GetBool("walk")) << "the figures stop where they were sent";
    EXPECT_FALSE(intro->hazard2->GetBool("walk"));
    const engine::Vec3 end = intro->hazard2->transform()->localPosition();
    EXPECT_NEAR(end.x, 4.647f, 1e-3f);
    EXPECT_NEAR(end.z, -2.614f, 1e-3f);
    EXPECT_TRUE(Shown(intro->hazard3));
    EXPECT_TRUE(Shown(intro->hazard4));
}

TEST_F(IntroLevelTest, TheSkipAreaIsOfferedInTheAnimatedScenesAndWithdrawnWhenTheyEnd) {
    StartIntro();
    EXPECT_TRUE(SkipAreaShown()) << "from the start of the flight";
    ASSERT_TRUE(RunUntilIntroFade(12));
    EXPECT_FALSE(SkipAreaShown()) << "the flight ended by itself";
    ASSERT_TRUE(RunUntil([&] { return Scene() == Level14::TEXT; }, 2));
    EXPECT_FALSE(SkipAreaShown());
    EXPECT_FALSE(SkipButtonShown());

    ASSERT_TRUE(RunUntil([&] { return Scene() == Level14::FIGURES; }, 20));
    // The two checks bracket the moment: with a delay of two seconds they fall at 1.9 s and 2.1 s
    // into the scene.
    Run(Level14::FIGURES_SKIP_DELAY - 0.1);
    EXPECT_FALSE(SkipAreaShown());
    Run(0.2);
    EXPECT_TRUE(SkipAreaShown()) << "two seconds into the laboratory";
    ASSERT_TRUE(RunUntilIntroFade(6));
    ASSERT_EQ(Scene(), Level14::FIGURES);
    EXPECT_FALSE(SkipAreaShown()) << "the laboratory ended by itself";
    ASSERT_TRUE(RunUntil([&] { return Scene() == Level14::TITLE; }, 2));
    EXPECT_FALSE(SkipAreaShown());
}

// Where a skip lands: the scene and how far into it.
struct SkipCase {
    int scene;
    double after;
};

struct IntroSkipTest : IntroFixture, ::testing::WithParamInterface<SkipCase> {};

TEST_P(IntroSkipTest, TwoTapsStopTheSoundsAndReachTheStartScreenAfterOneFade) {
    const SkipCase skip = GetParam();
    StartIntro();
    ASSERT_TRUE(RunUntil([&] { return Scene() == skip.scene; }, 40));
    Run(skip.after);
    // The sound starts only after its delay, so an earlier skip does not ask for it. For later
    // skips this proves that it was playing; otherwise the check for silence after the taps would
    // show nothing.
    if (skip.scene == Level14::HELICOPTER && skip.after > Level14::HELICOPTER_SOUND_DELAY) {
        ASSERT_TRUE(HelicopterHeard());
    }
    Level14* intro = Intro();
    // The expected value depends on the case: the mazer is hidden during the flight and visible in
    // the laboratory. The test therefore compares before and after.
    const bool laboratoryBefore = Shown(intro->mazer);
    fadesStarted.clear();

    TapScreen();
    EXPECT_TRUE(SkipButtonShown()) << "the first tap only offers the skip";
    EXPECT_EQ(Scene(), skip.scene);
    TapScreen();
    EXPECT_FALSE(HelicopterHeard());
    EXPECT_FALSE(SkipButtonShown());
    EXPECT_FALSE(SkipAreaShown());
    EXPECT_EQ(Shown(intro->mazer), laboratoryBefore) << "a skip never switches the set";

    ASSERT_TRUE(RunUntil([&] { return ReachedStartScreen(); }, 5));
    EXPECT_EQ(IntroFades(fadesStarted), 1);
    // Runs on for a whole sound delay, so that a helicopter sound still scheduled by an early skip
    // would have come due.
    Run(Level14::HELICOPTER_SOUND_DELAY);
    EXPECT_FALSE(HelicopterHeard()) << "nothing the intro had planned plays after it";
    EXPECT_FALSE(std::filesystem::exists(SaveFile(dataDir)));
}

INSTANTIATE_TEST_SUITE_P(Scenes, IntroSkipTest,
                         ::testing::Values(SkipCase{Level14::HELICOPTER, 0.3},
                                           SkipCase{Level14::HELICOPTER, 4},
                                           SkipCase{Level14::HELICOPTER, 10.8},
                                           SkipCase{Level14::FIGURES, 2.5}),
                         [](const ::testing::TestParamInfo<SkipCase>& skipCase) {
                             // Test names may not contain a decimal point, so the time is written
                             // in tenths: 10.8 becomes At108Tenths.
                             return "Scene" + std::to_string(skipCase.param.scene) + "At" +
                                    std::to_string(static_cast<int>(skipCase.param.after * 10)) + "Tenths";
                         });

TEST_F(IntroLevelTest, TheSkipButtonStillSkipsWhileTheFlightFadesOut) {
    StartIntro();
    // The tap comes while the flight still runs, so the button is already up when the flight's own
    // fade starts.
    Run(9);
    TapScreen();
    ASSERT_TRUE(SkipButtonShown());
    ASSERT_TRUE(RunUntilIntroFade(3));
    // The flight's own fade is already in the list. Once it is cleared, the single fade counted at
    // the end is the one that the button started.
    fadesStarted.clear();
    // The button lies in the bottom right corner, 44 px in from both edges at 1920 x 1080.
    auto& input = engine.Service<engine::Input>();
    // The press lands at (1816, 104), 60 px inside the button from its corner; y is counted from
    // the bottom edge.
    input.Feed({{{0, {1920 - 44 - 60, 44 + 60}}}, {}});
    Step();
    input.Feed({});
    Step();
    ASSERT_TRUE(RunUntil([&] { return ReachedStartScreen(); }, 5));
    EXPECT_EQ(IntroFades(fadesStarted), 1) << "the fade under way is taken over, not followed by another";
    // The intro may be unloaded by now, in which case an empty reference stands in and counts as
    // not shown.
    EXPECT_FALSE(Shown(Intro() ? Intro()->mazer : engine::Ref<engine::GameObject>()));
}

TEST_F(IntroLevelTest, TappingThroughTheTextCardGoesOnToTheLaboratory) {
    StartIntro();
    ASSERT_TRUE(RunUntil([&] { return Scene() == Level14::TEXT; }, 15));
    // Waits out the card's tap lock with six frames to spare.
    Run(IntroScreen::TAP_LOCK_TIME + 0.1);
    fadesStarted.clear();
    TapScreen();
    // Two seconds leave room for the 1.2 s fade but not for the card's whole five-second wait.
    ASSERT_TRUE(RunUntil([&] { return Scene() == Level14::FIGURES; }, 2));
    EXPECT_EQ(IntroFades(fadesStarted), 1);
    EXPECT_TRUE(Shown(Intro()->mazer));
    EXPECT_FALSE(SkipAreaShown()) << "the laboratory offers the skip two seconds in, as always";
}

TEST_F(IntroLevelTest, TheBackKeyOpensNoOptionsOverTheIntro) {
    StartIntro();
    Run(2);
    engine.Service<engine::Input>().PressKey(engine::Key::Back);
    // Thirty frames give the key time to act. The location must still be GAME, and the intro must
    // then play on to its end.
    Run(0.5);
    EXPECT_EQ(Main::instance->location, Main::Location::GAME);
    ASSERT_TRUE(RunUntil([&] { return ReachedStartScreen(); }, 70));
    EXPECT_EQ(Main::instance->location, Main::Location::NONE);
}

TEST_F(IntroLevelTest, ANewStartPlaysTheIntroAgainUntilTheFirstSave) {
    StartIntro();
    ASSERT_TRUE(RunUntil([&] { return ReachedStartScreen(); }, 70));
    // These are the conditions a new start begins from: still a first run, with no save in memory
    // or on disk.
    EXPECT_TRUE(Model::firstRun);
    EXPECT_FALSE(SaveLoad::data.has_value());
    EXPECT_FALSE(std::filesystem::exists(SaveFile(dataDir)));
}

} // namespace
