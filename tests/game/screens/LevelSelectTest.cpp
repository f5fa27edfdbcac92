/*
 * Drives the level list against a fake chapter world and checks stepping, the automatic advance
 * after a first completion, the memory row and the spinning marker. A step to another chapter
 * makes the list busy and, after a short delay, sends a load request; the fake records it, and the
 * test answers by firing ChapterSwitched, after which the new names are shown. Tests that start
 * from a certain level set it in Model before Init and Show. Most checks come in pairs around a
 * delay, so changing a timing in the list moves them.
 */
#include "game/ui/LevelSelect.h"

#include "ScreenFixture.h"
#include "engine/ui/Text.h"
#include "game/memories/LevelGlimpses.h"
#include "game/memories/MemoryCount.h"
#include "game/ui/GameButton.h"
#include "game/ui/LevelIndicator.h"

namespace {

// The chapter scenes as a list of loaded chapters; a load request is answered on demand.
struct FakeChapters : LevelSelectWorld {
    std::vector<int> loaded{1, 2, 3, 4, 5};
    std::vector<int> requested;
    std::vector<int> focused;
    bool IsChapterLoaded(int chapter) const override {
        return std::find(loaded.begin(), loaded.end(), chapter) != loaded.end();
    }
    void LoadChapter(int chapter) override { requested.push_back(chapter); }
    void FocusOnLevel(int, int level) override { focused.push_back(level); }
    engine::GameObject* LevelAnchor(int, int) const override { return nullptr; }
};

class LevelSelectTest : public ScreenFixture {
protected:
    LevelSelect* list = nullptr;
    FakeChapters* chapters = nullptr;

    void SetUp() override {
        ScreenFixture::SetUp();
        LevelSelect::fromGame = false;
        list = MakeScreen<LevelSelect>("ui/LevelSelect");
        ASSERT_NE(list, nullptr);
        auto world = std::make_unique<FakeChapters>();
        // The list takes ownership of the fake, so this pointer is kept for the checks and is
        // valid only as long as the list holds that world.
        chapters = world.get();
        list->world = std::move(world);
    }

    // Enters the list as after playing `level`, completed for the first time or not.
    void ReturnFrom(int level, bool firstCompletion) {
        // A first completion is one where the played level is also the last complete one. For
        // level 4, true stores 4, while false stores 12, which says the player had already got
        // further.
        Model::lastCompleteLevel = firstCompletion ? level : 12;
        list->playLevel = level;
        list->Show(0, true);
        // This half second counts towards the delay of the automatic advance, so later steps in
        // the tests are measured from 0.5 s.
        Step(0.5f);
    }
    void ChapterArrives(int chapter) {
        // The loaded list is replaced before the event fires, so anyone asking during the event
        // already finds the new chapter, and no other one.
        chapters->loaded = {chapter};
        EventManager::FireSystemEvent(EventManager::SystemEventType::ChapterSwitched);
    }
    std::string Caption() const { return list->playButtonEffect->text->text; }
};

TEST_F(LevelSelectTest, StepsWrapAroundTheThirteenLevelsAndLoadTheirChapter) {
    Model::currentLevel = 1;
    list->Init();
    list->Show(0, false);
    Step(1);
    ASSERT_EQ(list->currentLevel, 1);

    list->PreviousLevel();
    EXPECT_EQ(list->currentLevel, 13);
    EXPECT_TRUE(list->busy);
    Step(0.5f);
    EXPECT_TRUE(chapters->requested.empty()) << "the load waits for the marker to start spinning";
    // The request goes out between 0.5 s and 0.7 s after the step, and names chapter 5, where
    // level 13 lives.
    Step(0.2f);
    EXPECT_EQ(chapters->requested, std::vector<int>{5});

    list->NextLevel(); // ignored while the chapter loads
    EXPECT_EQ(list->currentLevel, 13);
    ChapterArrives(5);
    EXPECT_EQ(list->chapterNameText->text, "CHAPTER V");
    Step(1.1f);
    EXPECT_EQ(list->levelNameText->text, engine::ToUpperUtf8("13." + Language::GetText("levelName13")));
    EXPECT_FALSE(list->busy);

    list->NextLevel();
    // Stepping forward from 13 wraps to 1, which is in another chapter, so a second request
    // follows the first.
    EXPECT_EQ(list->currentLevel, 1);
    Step(0.7f);
    EXPECT_EQ(chapters->requested, (std::vector<int>{5, 1}));
}

TEST_F(LevelSelectTest, TheLevelNameIsRetypedLetterByLetterWithoutTheSpace) {
    Model::currentLevel = 1;
    list->Init();
    list->Show(0, false);
    // One frame at 60 per second past 0.3 s the typing is still under way, so the text must be
    // shorter than the full name.
    Step(0.3f + 1 / 60.f);
    const std::string full = engine::ToUpperUtf8("1." + Language::GetText("levelName1"));
    EXPECT_LT(list->levelNameText->text.size(), full.size());
    Step(2);
    EXPECT_EQ(list->levelNameText->text, full);
    EXPECT_EQ(list->levelDescriptionText->text, Language::GetText("levelDescription1"));
}

TEST_F(LevelSelectTest, AFirstCompletionShowsPlayHoldsThePlayButtonThenMovesOn) {
    Model::currentLevel = 4;
    list->Init();
    ReturnFrom(4, true);
    EXPECT_EQ(list->currentLevel, 4);
    EXPECT_EQ(Caption(), engine::ToUpperUtf8(Language::GetText("playButton")));
    EXPECT_FALSE(list->playButtonEffect->isEnabled);

    list->Play();
    EXPECT_EQ(list->playLevel, 4) << "play does nothing during the advance";
    EXPECT_FALSE(list->busy);

    Step(1.9f); // 2.4 s after entering
    EXPECT_EQ(list->currentLevel, 4);
    // Now 2.6 s after entering, so the advance falls between the two checks.
    Step(0.2f);
    EXPECT_EQ(list->currentLevel, 5);
    EXPECT_FALSE(list->autoPlay);
    EXPECT_TRUE(chapters->requested.empty()) << "levels 4 and 5 share chapter 2";
    // Within one chapter no chapter switch brings the greyed buttons back; the step does.
    for (GameButton* button :
         {list->playButtonEffect.get(), list->nextButtonEffect.get(), list->previousButtonEffect.get()})
        EXPECT_TRUE(button->isEnabled) << button->gameObject()->name();
    // With the advance over, Play works again and takes the level moved to, 5 and not 4.
    list->Play();
    EXPECT_EQ(list->playLevel, 5);
}

TEST_F(LevelSelectTest, ARepeatCompletionShowsRestartAndStays) {
    Model::currentLevel = 4;
    list->Init();
    ReturnFrom(4, false);
    EXPECT_EQ(Caption(), engine::ToUpperUtf8(Language::GetText("restartButton")));
    EXPECT_TRUE(list->playButtonEffect->isEnabled);
    // Together with the half second in ReturnFrom this is 3.5 s, well past the moment a first
    // completion would have moved on.
    Step(3);
    EXPECT_EQ(list->currentLevel, 4);
}

TEST_F(LevelSelectTest, TheLastLevelNeverAdvancesAndHidesItsMemoryRow) {
    Model::currentLevel = 13;
    list->Init();
    ReturnFrom(13, true);
    // The same wait as for other levels, but 13 must not wrap round to 1 as a manual step would.
    Step(3);
    EXPECT_EQ(list->currentLevel, 13);
    EXPECT_EQ(list->memoryCount->state, MemoryCount::MemoryCountState::AllCollected);
}

TEST_F(LevelSelectTest, GoingBackDuringTheAdvanceEndsItCompletely) {
    Model::currentLevel = 4;
    list->Init();
    ReturnFrom(4, true);
    // Level 3 is in chapter 1 and level 4 in chapter 2, so this step both cancels the advance and
    // starts a chapter change.
    list->PreviousLevel();
    EXPECT_EQ(list->currentLevel, 3);
    EXPECT_FALSE(list->autoPlay);
    EXPECT_EQ(chapters->requested, std::vector<int>{}) << "the load starts 0.6 s later";
    ChapterArrives(1);
    // Runs past the time at which the cancelled advance was due; had it survived, the list would
    // have left level 3.
    Step(3);
    EXPECT_EQ(list->currentLevel, 3) << "no advance fires later";
    EXPECT_TRUE(list->playButtonEffect->isEnabled);
    list->Play();
    EXPECT_EQ(list->playLevel, 3);
}

TEST_F(LevelSelectTest, TheFocusedLevelsRowShowsItsSavedMemories) {
    Model::memories[6] = 1; // level 3
    Model::memories[8] = 1;
    Model::currentLevel = 3;
    list->Init();
    list->Show(0, false);
    Step(0.5f);
    // Slots 6 and 8 are set and 7 is not, so the row adds up what was found and does not stop at
    // the first gap.
    EXPECT_EQ(list->memoryCount->levelGlimpses->value, 2);
    EXPECT_EQ(list->memoryCount->state, MemoryCount::MemoryCountState::Normal);
}

TEST_F(LevelSelectTest, AShowRightAfterAHideKeepsTheScreenUp) {
    list->Init();
    list->Show(0, false);
    Step(1);
    list->Hide(false);
    list->Show(0, false);
    // Gives a leftover ending of the Hide time to run; if Show did not cancel it, it would switch
    // the screen off again.
    Step(0.5f);
    EXPECT_TRUE(list->gameObject()->activeSelf());
    EXPECT_TRUE(list->memoryCount->gameObject()->activeSelf());
}

TEST_F(LevelSelectTest, TheMarkerSpinsWhileAChapterLoadsAndPopsInAtTheLevel) {
    list->Init();
    LevelIndicator* marker = list->levelIndicator.get();
    ASSERT_NE(marker, nullptr);
    list->Show(0, false);
    Step(1);
    list->NextLevel(); // 1 -> 2 stays in chapter 1
    list->JumpToLevel(3);
    list->NextLevel(); // 3 -> 4 loads chapter 2
    ASSERT_TRUE(marker->loading);
    Step(0.5f);
    // The front layer has turned by -80 degrees in half a second, which reads back as 280 because
    // the angle is reported as a positive one.
    EXPECT_NEAR(marker->front->transform()->localEulerAngles().z, 360 - 80, 1.5f);

    marker->ShowAtPosition({120, -40, 0});
    EXPECT_FALSE(marker->loading);
    // The layers restart from scale 0, so the marker grows at its new place and is not seen
    // sliding there from the old one.
    EXPECT_FLOAT_EQ(marker->back->transform()->localScale().x, 0);
    Step(1.5f);
    EXPECT_EQ(marker->transform()->localPosition(), engine::Vec3(120, -40, 0));
    for (auto* layer : {marker->back.get(), marker->middle.get(), marker->front.get()})
        EXPECT_NEAR(layer->transform()->localScale().y, 1, 1e-3) << layer->name();
}

TEST_F(LevelSelectTest, BackFromAListOpenedDuringPlayFocusesThePlayedLevelAgain) {
    Model::currentLevel = 7;
    list->Init();
    list->playLevel = 7;
    list->SetOrigin(true, true);
    list->Show(0, false);
    Step(0.5f);
    list->NextLevel();
    ASSERT_EQ(list->currentLevel, 8);
    // Level 8 was only looked at. GoBack returns to playLevel, 7, and has to bring the chapter
    // along with it, here 3.
    list->GoBack();
    EXPECT_EQ(list->currentLevel, 7);
    EXPECT_EQ(list->currentChapter, 3);
}

} // namespace
