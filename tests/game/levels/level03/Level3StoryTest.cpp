/*
 * Plays level 3's script from the cage to the departure shot, driving the views' completions and
 * component actions directly instead of through real taps. Each test triggers a step, lets game
 * time pass with Run, then reads which hotspots are tappable, which hints are on and which objects
 * are active. Since the script works with delays, many checks come in pairs, one just before a
 * delay ends and one just after.
 */
#include "Level3Fixture.h"
#include "engine/anim/Animator.h"

namespace {

struct Level3StoryTest : Level3Fixture {
    Touchable* engineTarget = nullptr;
    void SetUp() override {
        // The base set-up wires the level's objects first, and Init comes last, once the bay's
        // target is assigned as well.
        Level3Fixture::SetUp();
        engineTarget = AddTouchable("engineTarget", Touchable::TouchableType::UseTarget, bay->gameObject());
        engineTarget->hintEnabled = false;
        level->engineUseTarget = engineTarget;
        level->Init();
        Run(0.1);
    }
    Touchable* Part(const std::string& id) { return AddTouchable(id, Touchable::TouchableType::Pickable); }
};

TEST_F(Level3StoryTest, ThePlayerStartsCagedWithTheSeabedClosed) {
    EXPECT_TRUE(level->helmet->activeSelf());
    EXPECT_FALSE(level->water->activeSelf());
    EXPECT_TRUE(Tappable(Level3::CAGE));
    for (int spot :
         {Level3::VASE, Level3::SHELL, Level3::SUBMARINE, Level3::CHEST, Level3::ENGINE, Level3::EXIT})
        EXPECT_FALSE(Tappable(spot)) << spot;
}

TEST_F(Level3StoryTest, TheSolvedCageOpensTheSeabedASecondLater) {
    cage->OnComplete();
    // Just past one second the agent may already walk the water area, while the hotspots wait
    // until the second run, 2.1 seconds after the cage was solved.
    Run(1.05);
    EXPECT_EQ(agent->agent().areaMask(), static_cast<uint32_t>(Level3::WATER_AREA));
    EXPECT_FALSE(Tappable(Level3::CHEST)) << "a second after the door starts";
    Run(1.05);
    for (int spot : {Level3::VASE, Level3::SHELL, Level3::SUBMARINE, Level3::CHEST, Level3::ENGINE})
        EXPECT_TRUE(Tappable(spot)) << spot;
    EXPECT_FALSE(Tappable(Level3::CAGE));
    EXPECT_FALSE(Tappable(Level3::EXIT));
    Run(2);
    EXPECT_NEAR(level->cageDoor->transform()->localEulerAngles().y, Level3::CAGE_DOOR_OPEN_Y, 0.5f);
    EXPECT_TRUE(chestLock->hintEnabled);
    EXPECT_FALSE(cage->hintEnabled);
}

TEST_F(Level3StoryTest, TheEngineBayIsHintedOnlyOnceAllFourPartsArePickedUp) {
    const std::vector<std::vector<std::string>> orders = {
        {"propeller", "bolt", "wrench", "propellerEngine"},
        {"propellerEngine", "wrench", "propeller", "bolt"},
    };
    for (const auto& order : orders) {
        // Both orders run on the same level, and the first leaves the hint on, so the counter and
        // the hint go back to their starting values before the next.
        level->enginePickedItems = 0;
        engineTarget->hintEnabled = false;
        for (size_t i = 0; i < order.size(); ++i) {
            // Checked before each pick-up, so the hint has to stay off after one, two and three
            // parts.
            EXPECT_FALSE(engineTarget->hintEnabled) << "before " << order[i];
            Act(Part(order[i]));
        }
        EXPECT_TRUE(engineTarget->hintEnabled) << "after " << order.back();
    }
}

TEST_F(Level3StoryTest, TheHammerIsSpentOnlyByTheSecondVaseItBreaks) {
    items.held.insert("Hammer03");
    Touchable* first =
        AddTouchable(VaseView::FIRST_VASE, Touchable::TouchableType::UseTarget, vases->gameObject());
    Touchable* second =
        AddTouchable(VaseView::SECOND_VASE, Touchable::TouchableType::UseTarget, vases->gameObject());
    Touchable* photo = Part("glimpseVase");
    photo->gameObject()->SetActive(false);
    vases->photo = photo;
    // The second vase goes first, which shows that the count of different broken vases matters and
    // not which one comes last.
    Act(vases, second);
    EXPECT_TRUE(items.held.count("Hammer03")) << "one vase broken keeps the hammer";
    Act(vases, second);
    EXPECT_TRUE(items.held.count("Hammer03")) << "a broken vase breaks no more";
    Act(vases, first);
    EXPECT_FALSE(items.held.count("Hammer03"));
    EXPECT_TRUE(photo->gameObject()->activeSelf());
}

TEST_F(Level3StoryTest, TheExitOpensOnlyWhenTheHatchHasFinishedOpening) {
    stern->OnComplete();
    // The swing would end at four seconds, so 3.5 falls inside it; the 1.6 below bring the total
    // to 5.1.
    Run(3.5); // a second to the script, a second's wait, then two seconds of swing
    EXPECT_FALSE(Tappable(Level3::SUBMARINE));
    EXPECT_FALSE(Tappable(Level3::EXIT)) << "the hatch is still swinging";
    EXPECT_FALSE(level->hatchOpened);
    Run(1.6);
    EXPECT_TRUE(level->hatchOpened);
    EXPECT_TRUE(Tappable(Level3::EXIT));
}

TEST_F(Level3StoryTest, TheWaterStandsInFrontOfTheMenusWhilePaused) {
    level->Zoom(false);
    EXPECT_TRUE(level->water->activeSelf());
    level->Zoom(true);
    EXPECT_FALSE(level->water->activeSelf());
}

TEST_F(Level3StoryTest, TheDepartureIsTheLastShotAndCompletesTheLevelOnce) {
    level->HidePlayer();
    EXPECT_EQ(CurrentViewId(), Level3::EXIT_CUT_SCENE);
    EXPECT_TRUE(departure->isFinal);
    EXPECT_FALSE(level->helmet->activeSelf());
    EXPECT_TRUE(level->water->activeSelf());
    // As a child of the submarine the nut follows it when it moves.
    EXPECT_EQ(level->bolt->transform()->parent(), level->submarine->transform());
    Run(5); // longer than the shot's own duration: a final shot does not end
    EXPECT_EQ(CurrentViewId(), Level3::EXIT_CUT_SCENE);
    // Earlier HUD calls are dropped here, so the count below covers only what follows the click.
    log.calls.clear();
    level->OutroHideClicked();
    // A repeated click, which must neither bring the HUD back nor keep the level from completing.
    level->OutroHideClicked();
    Run(3.5);
    EXPECT_TRUE(level->submarine->enabled());
    EXPECT_FALSE(level->complete());
    Run(4);
    EXPECT_TRUE(level->complete());
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "hud.Show"), 0) << "the HUD stays hidden";
    // The same call hides the water in the pause test; after HidePlayer it must leave it on.
    level->Zoom(true);
    EXPECT_TRUE(level->water->activeSelf()) << "the water stays for the departure";
}

} // namespace
