#include "ScreenFixture.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/memories/GlimpseBox.h"
#include "game/memories/LevelGlimpses.h"
#include "game/text/TextBox.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/GameButton.h"
#include "game/ui/LevelUI.h"
#include "game/world/Level.h"
#include "tests/support/FakeFlow.h"

#include <glm/glm.hpp>

namespace {

// A window manager that opens or, while it is closing a window, refuses.
struct FakeWindows : engine::Behaviour, IWindowManager {
    bool closing = false;
    std::vector<WindowType> shown;
    void Init() override {}
    void ShowWindow(WindowType type, bool) override {
        // Refusing returns before anything is recorded or the flow's location changes.
        if (closing)
            return;
        shown.push_back(type);
        // ShowWindow returns no result, so the changed location is how a caller can tell an opened
        // window from a refused one. The flow must be in the services before this runs.
        Services().flow->SetLocation(IGameFlow::Location::WINDOW);
    }
    void CloseWindow(bool) override {}
    void GoBack() override {}
    void WindowOpened() override {}
    void WindowClosed() override {}
};

class HudTest : public ScreenFixture {
protected:
    LevelUI* hud = nullptr;

    void SetUp() override {
        ScreenFixture::SetUp();
        hud = MakeScreen<LevelUI>("ui/LevelUI");
        ASSERT_NE(hud, nullptr);
        hud->Init();
        // Hidden at once, emptied, then shown at once, so no test begins in the middle of an
        // animation or with old content on the screen.
        hud->Hide(true);
        hud->Clear();
        hud->Show(true);
        Step(0.1f);
    }
    void TearDown() override {
        // The services hold a plain pointer to the flow inside this fixture, so they are emptied
        // before it goes away.
        ClearServices();
        ScreenFixture::TearDown();
    }

    // The flow, the windows and a level as inert stand-ins: their own start-up never runs.
    FakeFlow flow;
    FakeFlow* MakeFlow(FakeWindows*& windows) {
        auto* holder = engine::GameObject::Create("WindowsHolder");
        // The holder is switched off before the component is added to its child; done the other
        // way round, the component could start up in between.
        holder->SetActive(false);
        auto* windowsObject = engine::GameObject::Create("Windows", holder->transform());
        windows = windowsObject->AddComponent<FakeWindows>();
        flow.location = IGameFlow::Location::GAME;
        Services().flow.Set(&flow, nullptr);
        Services().windows.Set(windows);
        return &flow;
    }
    Level* MakeLevel() {
        auto* holder = engine::GameObject::Create("LevelHolder");
        holder->SetActive(false);
        auto* level = holder->AddComponent<Level>();
        // Set by hand, because the inactive level does not run the start-up that would otherwise
        // register it.
        Level::instance = level;
        return level;
    }
    static engine::Vec3 World(engine::Component* c) { return c->transform()->position(); }
};

// A level without a tutorial must not show the tutorial's box, empty, in the middle of the screen.
TEST_F(HudTest, NoBoxShowsUntilItHasSomethingToSay) {
    EXPECT_FALSE(hud->tutorialBox->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hud->textBox->gameObject()->activeInHierarchy());
    hud->tutorialBox->Show("", 0, false);
    const std::string nothing;
    hud->DisplayMessage(&nothing, 0);
    // A whole second passes, so a box that opened late would be caught as well.
    Step(1);
    EXPECT_FALSE(hud->tutorialBox->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hud->textBox->gameObject()->activeInHierarchy());
}

// A character's line goes where it leaves the speaker's head in sight.
TEST_F(HudTest, ALineLeavesTheSpeakersHeadInSight) {
    auto* eye = engine::GameObject::Create("Eye");
    eye->AddComponent<engine::Camera>();
    auto* speaker = engine::GameObject::Create("Fisherman");
    auto* head = engine::GameObject::Create("Head", speaker->transform());
    // Taken before the message is shown, since showing it may move the box.
    const engine::Vec2 boxHome(hud->textBox->transform()->position());
    // The head straight ahead, under the box's usual place.
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Ten units in front of the camera, at the very screen point where the box rests. A box that
    // did not move would therefore cover the head and fail the check.
    head->transform()->SetPosition(camera->ScreenToWorldPoint(engine::Vec3(boxHome, 10)));
    const std::string line = "Ahoy!";
    hud->DisplayMessage(&line, 0, speaker);
    Step(1);
    // The box's world rectangle is compared directly with a camera screen point, so the test
    // relies on the UI's world units being screen units, as boxHome does above.
    const engine::Rect box = static_cast<engine::RectTransform*>(hud->textBox->transform())->worldRect();
    const engine::Vec3 headOnScreen = camera->WorldToScreenPoint(head->transform()->position());
    EXPECT_FALSE(box.Contains(engine::Vec2(headOnScreen))) << "the box covers the head";
    EXPECT_TRUE(hud->textBox->gameObject()->activeInHierarchy());
}

TEST_F(HudTest, ACollectedMemoryOpensItsBoxAndFliesIntoTheCounterWhenTheHudHides) {
    GlimpseBox* box = hud->glimpseBox.get();
    engine::Image* picture = box->glimpse.get();
    engine::Image* target = hud->levelGlimpses->GetNextGlimpse();
    ASSERT_NE(target, nullptr);
    // Remembered now, because the flight at the end of the test has to finish at this point.
    const engine::Vec3 targetPoint = World(target);

    // The id arrives as text and becomes the index into Model::memories. The second argument is
    // where the icon starts, away from the centre it then flies to.
    hud->CollectMemory("4", {300, -200, 0});
    EXPECT_EQ(Model::memories[4], 1) << "collected and saved at once";
    EXPECT_TRUE(hud->memoryItem->activeSelf());
    Step(0.45f);
    EXPECT_NEAR(glm::length(hud->memoryItem->transform()->localPosition()), 0, 1e-3)
        << "the icon reached the centre";
    EXPECT_EQ(picture->sprite, "Memories/BigTeal") << "memory 4 has colour 2";
    EXPECT_EQ(box->textfield->text, Language::GetText("memoryGlimpse4"));

    hud->Hide(false); // the reveal has not finished yet: the box stays
    EXPECT_TRUE(box->shown);
    hud->Show(true);
    Step(1);
    // Only a finished reveal lets the next Hide close the box, so this has to hold before going
    // on.
    ASSERT_TRUE(box->effect->shown);

    hud->Hide(false);
    EXPECT_FALSE(box->shown);
    Step(0.35f);
    // The counter goes up on arrival, not at departure: still 0 after 0.35 seconds and 1 after
    // 0.85.
    EXPECT_EQ(hud->levelGlimpses->value, 0) << "the picture is still on its way";
    Step(0.5f);
    // The picture is already switched off here, but its transform keeps the place where the flight
    // ended.
    EXPECT_LT(glm::distance(World(picture), targetPoint), 0.5f);
    EXPECT_FALSE(picture->gameObject()->activeSelf());
    EXPECT_EQ(hud->levelGlimpses->value, 1);
}

TEST_F(HudTest, TheTutorialsBoxStaysAwayUntilATutorialShowsIt) {
    ASSERT_TRUE(hud->tutorialBox);
    // Looks at the box's own switch rather than its parents', so a hidden HUD could not make this
    // pass.
    EXPECT_FALSE(hud->tutorialBox->gameObject()->activeSelf()) << "a level without a tutorial never sees it";
    hud->tutorialBox->Show("Tap the fisherman", 0, true);
    EXPECT_TRUE(hud->tutorialBox->gameObject()->activeSelf());
}

TEST_F(HudTest, AFullCounterStillTakesTheNextMemoryOnItsLastImage) {
    // With the value at 3 there is no fourth image to fly to, so the last one, index 2, is the
    // target again, and completing the collection leaves the value at 3.
    hud->levelGlimpses->SetValue(3);
    EXPECT_EQ(hud->levelGlimpses->GetNextGlimpse(), hud->levelGlimpses->images[2].get());
    hud->CollectionComplete();
    EXPECT_EQ(hud->levelGlimpses->value, 3);
    // A value below zero must not reach in front of the first image; all images are left at the
    // faint alpha of 0.35.
    hud->levelGlimpses->SetValue(-1);
    for (const auto& image : hud->levelGlimpses->images)
        EXPECT_FLOAT_EQ(image->color.w, 0.35f);
}

TEST_F(HudTest, MemoryIdsOutsideTheTableAreRefusedWithALogLine) {
    LogCapture log;
    // 36 is one past the last index and -1 one before the first. In 4b a number is followed by a
    // letter, and it must not be taken as memory 4.
    for (const char* id : {"36", "-1", "x", "", "4b"}) {
        hud->CollectMemory(id, {0, 0, 0});
        EXPECT_TRUE(log.Contains("CollectMemory") || log.Contains("outside 0-35")) << id;
    }
    EXPECT_EQ(Model::totalMemoriesCollected, 0);
    for (int m : Model::memories)
        EXPECT_EQ(m, 0);
    EXPECT_FALSE(hud->glimpseBox->shown);
}

TEST_F(HudTest, OptionsDeactivateTheLevelOnlyWhenTheWindowOpened) {
    FakeWindows* windows = nullptr;
    MakeFlow(windows);
    Level* level = MakeLevel();

    windows->closing = true; // the back key during a window's close
    hud->OptionsClicked();
    // The refused window leaves the level running; had it been stopped, there would be no open
    // window to return from.
    EXPECT_TRUE(level->active);
    EXPECT_EQ(flow.location, IGameFlow::Location::GAME);

    windows->closing = false;
    hud->OptionsClicked();
    EXPECT_EQ(windows->shown, std::vector<IWindowManager::WindowType>{IWindowManager::WindowType::OPTIONS});
    EXPECT_FALSE(level->active);
}

TEST_F(HudTest, TheHelpButtonReturnsOnlyBesideTheOptionsButton) {
    hud->Hide(true);
    // While the HUD is hidden this call changes nothing; the same call after Show does bring the
    // button back.
    hud->ShowHelpButton();
    EXPECT_FALSE(hud->helpButton->activeSelf());
    hud->Show(false);
    hud->ShowHelpButton();
    EXPECT_TRUE(hud->helpButton->activeSelf());
    Step(0.5f);
    // Compared with the stored start scale, since the button's resting size need not be 1.
    EXPECT_NEAR(hud->helpButton->transform()->localScale().x, hud->buttonStartScale, 1e-4);
}

TEST_F(HudTest, TheFirstTapOnTheIntroOnlyRevealsTheSkipButton) {
    hud->EnableIntroSkipArea(true);
    // The first click leaves the area active so that it can take the second, which puts away both
    // the button and the area.
    hud->introSkipArea->Click();
    EXPECT_TRUE(hud->skipButton->gameObject()->activeSelf());
    EXPECT_TRUE(hud->introSkipArea->gameObject()->activeSelf());
    hud->introSkipArea->Click();
    EXPECT_FALSE(hud->skipButton->gameObject()->activeSelf());
    EXPECT_FALSE(hud->introSkipArea->gameObject()->activeSelf());
}

TEST_F(HudTest, AGameButtonKeepsItsRestPositionAndReturnsToFullSize) {
    GameButton* button = hud->optionsButton->GetComponent<GameButton>();
    ASSERT_NE(button, nullptr);
    // Read before the first Show, while the button is certain to be at rest.
    const engine::Vec3 rest = button->transform()->localPosition();
    button->Show(0);
    Step(0.2f);
    // If this call took the position in mid-drop as the resting place, the button would settle
    // away from where it belongs.
    button->Show(0); // again during the drop
    Step(0.5f);
    EXPECT_NEAR(button->transform()->localPosition().y, rest.y, 1e-3);
    EXPECT_NEAR(button->alpha(), 1, 1e-4);

    button->OnPointerDown({});
    Step(0.2f);
    EXPECT_NEAR(button->transform()->localScale().x, 0.9f, 1e-3);
    // Disabled while still pressed at 0.9 of its size; the release must bring it back to 1 all the
    // same, or it would stay small.
    button->Enable(false);
    button->OnPointerUp({});
    Step(0.2f);
    EXPECT_NEAR(button->transform()->localScale().x, 1, 1e-3);
    EXPECT_EQ(button->animateId, -1);
}

} // namespace
