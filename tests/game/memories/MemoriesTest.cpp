/*
 * The tests build single screens and check the memories interface: the window that lists every
 * memory, the box that shows one just collected, and the counters. Memory ids run from 0 to 35 and
 * index both Model::memories and the window's entries. A collected memory reaches the window as an
 * event, while the box and the row of pictures are driven through the HUD. Animations move on as a
 * test calls Step with a number of seconds, so the step lengths decide which phase is being
 * checked.
 */
#include "../screens/ScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/memories/CollectAllBox.h"
#include "game/memories/GlimpseBox.h"
#include "game/memories/GlimpseData.h"
#include "game/memories/GlimpseItem.h"
#include "game/memories/GlimpsesWindow.h"
#include "game/memories/LevelGlimpses.h"
#include "game/memories/MemoryCount.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/LevelUI.h"

namespace {

using Memory = EventManager::MemoryEventType;

class MemoriesWindowTest : public ScreenFixture {
protected:
    GlimpsesWindow* window = nullptr;

    void MakeWindow() {
        window = MakeScreen<GlimpsesWindow>("ui/GlimpsesWindow");
        ASSERT_NE(window, nullptr);
        window->Init();
    }
    std::vector<std::string> Headings() const {
        std::vector<std::string> out;
        // Headings and entries are siblings in the grid. A child that has no GlimpseItem of its
        // own is taken for a heading, and the sibling order gives the chapter order.
        for (engine::Transform* child : window->grid->transform()->children())
            if (!child->gameObject()->GetComponent<GlimpseItem>())
                out.push_back(child->gameObject()->GetComponentInChildren<engine::Text>(true)->text);
        return out;
    }
};

TEST_F(MemoriesWindowTest, ListsThirtySixLockedEntriesUnderFourChapterHeadings) {
    MakeWindow();
    ASSERT_EQ(window->glimpses.size(), 36u);
    // The window shows this text in capitals, so the expected text is converted the same way.
    const std::string locked = engine::ToUpperUtf8(Language::GetText("locked"));
    for (const auto& entry : window->glimpses) {
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->description->text, locked);
        EXPECT_FALSE(entry->glimpseItem->gameObject()->activeSelf());
    }
    std::vector<std::string> expected;
    for (int chapter = 1; chapter <= 4; ++chapter)
        expected.push_back(engine::ToUpperUtf8(Language::GetText("chapter0" + std::to_string(chapter))));
    // With the headings in place the grid runs: heading at 0, entries 0 to 8 at 1 to 9, second
    // heading at 10. Entry 9 therefore sits at 11.
    EXPECT_EQ(Headings(), expected);
    // Each heading leads its nine entries.
    EXPECT_EQ(window->glimpses[9]->transform()->GetSiblingIndex(), 11);
    EXPECT_EQ(window->header->text, engine::ToUpperUtf8(Language::GetText("memoriesHeader")));
}

TEST_F(MemoriesWindowTest, SavedMemoriesAreUnlockedAtStartAndCollectedOnesLiveWhileClosed) {
    // Set before the window is made, because it takes over the saved memories while it starts up.
    Model::memories[0] = 1;
    MakeWindow();
    EXPECT_TRUE(window->glimpses[0]->unlocked());
    EXPECT_EQ(window->glimpses[0]->description->text, Language::GetText("memoryGlimpse0"));
    EXPECT_FALSE(window->gameObject()->activeInHierarchy());

    // Kept to compare after the event: had the list been rebuilt, the entry would have another
    // transform. The window is closed at this point, so the event has to reach it while inactive.
    engine::Transform* firstEntry = window->glimpses[35]->transform();
    EventManager::FireMemoryEvent(Memory::Collect, 35);
    EXPECT_TRUE(window->glimpses[35]->unlocked());
    EXPECT_EQ(window->glimpses[35]->transform(), firstEntry) << "no rebuild";
    EXPECT_EQ(window->glimpses[35]->backgroundColor->sprite, "Memories/BigViolet");
    EXPECT_TRUE(window->glimpses[35]->glimpseItem->gameObject()->activeSelf());
    EXPECT_EQ(Model::memories[35], 1);

    // The capture starts only here, so the message found must come from id 36, the first one past
    // the end.
    LogCapture log;
    EventManager::FireMemoryEvent(Memory::Collect, 36);
    EXPECT_TRUE(log.Contains("outside 0-35"));
}

TEST_F(MemoriesWindowTest, ReopeningStartsAtTheTopOfTheList) {
    MakeWindow();
    window->Open();
    engine::Transform* grid = window->grid->transform();
    const float x = grid->localPosition().x;
    // Stands for a list scrolled down by 640. Opening again must reset y alone, which is why x is
    // remembered and compared.
    grid->SetLocalPosition({x, 640, 0});
    window->Open();
    EXPECT_FLOAT_EQ(grid->localPosition().y, 0);
    EXPECT_FLOAT_EQ(grid->localPosition().x, x);
}

TEST(GlimpseDataTest, BuildsFromTheColourTableAndRefusesUnknownIds) {
    Settings settings = MemorySettings();
    Settings::instance = &settings;
    const auto data = GetGlimpseData(1);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->item, "Glimpses/1");
    EXPECT_EQ(data->background, "Memories/BigViolet");
    EXPECT_EQ(GlimpseSmallBackground(1), "Memories/SmallViolet");
    // 36 and -1 lie just outside the two ends of the valid range.
    EXPECT_FALSE(GetGlimpseData(36));
    EXPECT_FALSE(GetGlimpseData(-1));
    // With only two colours left, id 5 still yields data: whether an id is valid does not depend
    // on the length of the table.
    settings.glimpseColors.resize(2);
    ASSERT_TRUE(GetGlimpseData(5));
    EXPECT_EQ(GetGlimpseData(5)->background, "") << "a short colour table gives no background, not a crash";
    // The settings are a local variable, so the static pointer is cleared before they go out of
    // scope.
    Settings::instance = nullptr;
}

class MemoryBoxTest : public ScreenFixture {
protected:
    LevelUI* hud = nullptr;
    GlimpseBox* box = nullptr;

    void SetUp() override {
        ScreenFixture::SetUp();
        hud = MakeScreen<LevelUI>("ui/LevelUI");
        ASSERT_NE(hud, nullptr);
        hud->Init();
        hud->Show(true);
        box = hud->glimpseBox.get();
    }
};

TEST_F(MemoryBoxTest, AShowDuringAHideIsNotUndoneByTheOldHide) {
    hud->CollectMemory("3", {0, 0, 0});
    // Long enough for the box to open fully, which the next line requires before the hide begins.
    Step(1.3f);
    ASSERT_TRUE(box->effect->shown);
    box->Hide();
    // Stops in the middle of closing, so the second memory arrives while the first hide is still
    // pending.
    Step(0.1f);
    hud->CollectMemory("5", {0, 0, 0}); // the next memory while the box closes
    EXPECT_EQ(hud->levelGlimpses->value, 1) << "the first picture landed at once";
    // This outlasts a hide, which is over within the one second stepped further down. If the end
    // of the old hide were still to run, it would have switched the box off by now.
    Step(1.5f);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_TRUE(box->shown);
    EXPECT_TRUE(box->effect->shown);
    EXPECT_TRUE(box->glimpse->gameObject()->activeSelf());
    box->Hide();
    Step(1);
    // Each memory is counted once: the first when the second cut its closing short, the second
    // after an ordinary close.
    EXPECT_EQ(hud->levelGlimpses->value, 2);
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

TEST_F(MemoryBoxTest, ATapOnTheOpenBoxClosesItSoTheNextMemoryShowsItsOwnText) {
    hud->CollectMemory("1", {0, 0, 0});
    Step(1.3f);
    ASSERT_TRUE(box->tapper);
    auto* tap = box->tapper->GetComponent<engine::Button>();
    ASSERT_NE(tap, nullptr);
    // Calls the button directly, without going through touch input.
    tap->Click();
    Step(1);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    EXPECT_EQ(hud->levelGlimpses->value, 1);

    hud->CollectMemory("2", {0, 0, 0});
    Step(1.3f);
    EXPECT_TRUE(box->shown);
    // Comparing with the data of id 2 shows that the text of memory 1 has not been left in the
    // box.
    EXPECT_EQ(box->textfield->text, GetGlimpseData(2)->text);
}

class CounterTest : public ScreenFixture {};

TEST_F(CounterTest, ARowWithoutAMaskIsNeverClipped) {
    // The row is put together by hand from bare objects, so unlike the one in the LevelSelect
    // layout it has no mask.
    auto* go =
        engine::GameObject::Create("Row", canvas->transform(), std::make_unique<engine::RectTransform>());
    auto* row = go->AddComponent<LevelGlimpses>();
    for (int i = 0; i < 3; ++i) {
        auto* image = engine::GameObject::Create("glimpse" + std::to_string(i + 1), go->transform(),
                                                 std::make_unique<engine::RectTransform>())
                          ->AddComponent<engine::Image>();
        (void)image;
    }
    row->Init();
    EXPECT_EQ(row->maxValue, 3);
    // Showing and hiding must work without the mask and leave the pictures usable for the checks
    // below.
    row->Show(false, 0);
    row->Hide(false, 0);
    Step(0.5f);
    row->SetValue(2);
    // With a value of 2, the pictures at 0 and 1 are collected and opaque. The one at 2 is still
    // faint and is the next to be filled.
    EXPECT_FLOAT_EQ(row->images[1]->color.w, 1);
    EXPECT_FLOAT_EQ(row->images[2]->color.w, 0.35f);
    EXPECT_EQ(row->GetNextGlimpse(), row->images[2].get());

    auto* empty =
        engine::GameObject::Create("Empty", canvas->transform(), std::make_unique<engine::RectTransform>())
            ->AddComponent<LevelGlimpses>();
    empty->Init();
    EXPECT_EQ(empty->GetNextGlimpse(), nullptr);
    // A row without pictures has nothing to fill, so collecting leaves its value at 0.
    empty->CollectGlimpse();
    EXPECT_EQ(empty->value, 0);
}

TEST_F(CounterTest, LevelSelectsCounterSlidesInTiltedAndOpensTheRow) {
    engine::GameObject* list = Make("ui/LevelSelect");
    auto* count = list->GetComponentInChildren<MemoryCount>(true);
    ASSERT_NE(count, nullptr);
    count->Init();
    count->UpdateCount(7, 36);
    EXPECT_EQ(count->countText->text, "7");
    EXPECT_EQ(count->maxText->text, "36");
    count->Show(0);
    // Show sets the holder at its starting point 230 to the side; the slide to 0 needs the step
    // below.
    EXPECT_FLOAT_EQ(count->holder->transform()->localPosition().x, 230);
    count->ShowLevelGlimpses(0);
    Step(1);
    EXPECT_NEAR(count->holder->transform()->localPosition().x, 0, 1e-3);
    // Angles are read back between 0 and 360, so a tilt of -9 degrees appears as 351.
    EXPECT_NEAR(count->holder->transform()->localEulerAngles().z, 360 - 9, 1e-2);
    auto* mask = engine::RectTransform::From(count->levelGlimpses->mask->transform());
    // The row is revealed by the width of its mask: 300 when open, 0 when closed.
    EXPECT_NEAR(mask->sizeDelta().x, 300, 1e-3);

    // Changing to this state closes the row and opens the box in its place, both within half a
    // second.
    count->SetState(MemoryCount::MemoryCountState::CollectAll);
    Step(0.5f);
    EXPECT_NEAR(mask->sizeDelta().x, 0, 1e-3);
    EXPECT_TRUE(count->collectAllBox->shown);
    EXPECT_EQ(count->collectAllBox->textbox->text, Language::GetText("collectAllGlimpses"));
}

} // namespace
