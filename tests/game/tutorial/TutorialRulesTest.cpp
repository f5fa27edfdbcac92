// What the tutorial allows while it runs, what it keeps across a zoom to the menus, and that it
// leaves the event bus as it found it.
#include "tests/game/tutorial/TutorialFixture.h"

using TutorialRules = TutorialFixture;

TEST_F(TutorialRules, FloorTapsWalkOnlyInFreePlayAndTheLastPart) {
    EXPECT_FALSE(FloorWalks()) << "not started";
    Start();
    OpenView(1); // part 15 waits in a view instead of completing at once
    for (int part = Tutorial::WELCOME; part <= Tutorial::GIVE_COCONUT; ++part) {
        ShowPartAfter(part - 1);
        ASSERT_EQ(tutorial->state, part);
        EXPECT_FALSE(tutorial->paused) << "part " << part;
        EXPECT_FALSE(FloorWalks()) << "part " << part;
    }
    ShowPartAfter(Tutorial::GIVE_COCONUT);
    EXPECT_TRUE(FloorWalks()) << "part 17";
    EXPECT_TRUE(tutorial->CanWalk(containerSpot));

    ShowPartAfter(Tutorial::OPEN_RIGHT_DOOR);
    ASSERT_FALSE(FloorWalks());
    leftDoor->Enable(false);
    leftDoor->DispatchEvent(BaseComponent::ComponentEventType::Stop);
    EXPECT_TRUE(FloorWalks()) << "free play";
    EXPECT_TRUE(tutorial->CanWalk(stoneSpot));
}

TEST_F(TutorialRules, EachPartPlacesItsBoxAndShowsItsText) {
    Start();
    OpenView(1);
    for (int part :
         {Tutorial::WELCOME, Tutorial::COLLECT_COCONUT, Tutorial::SOLVE_PUZZLE, Tutorial::GIVE_COCONUT}) {
        ShowPartAfter(part - 1);
        EXPECT_EQ(tutorialBox->text, Language::GetText("tutorial" + std::to_string(part)));
        const float row = part == Tutorial::WELCOME || part == Tutorial::SOLVE_PUZZLE ? 1.f : -1.f;
        EXPECT_FLOAT_EQ(tutorialBox->transform()->localPosition().y, row * 430) << "part " << part;
    }
}

// Zooming to the menus hides the indicators and keeps the back button as the part left it, even
// though the level shows it again for the open view when play resumes.
TEST_F(TutorialRules, AZoomKeepsTheIndicatorsAndTheBackButton) {
    Start();
    OpenView(Tutorial::CONTAINER_VIEW);
    ASSERT_EQ(tutorial->state, Tutorial::SLIDE_PLANK);
    ASSERT_TRUE(indicators[0]->activeSelf());
    ASSERT_FALSE(hud->IsBackButtonShown());

    tutorial->SaveLoad(false);
    EXPECT_FALSE(indicators[0]->activeSelf());
    level->Zoom(true);
    tutorial->SaveLoad(true);
    EXPECT_TRUE(indicators[0]->activeSelf());
    EXPECT_FALSE(indicators[1]->activeSelf());
    EXPECT_FALSE(hud->IsBackButtonShown());
}

TEST_F(TutorialRules, TheTutorialHoldsOneSubscriptionPerChannelAndNoneOnceDestroyed) {
    const size_t inventory = EventManager::OnInventoryEvent.count();
    const size_t memory = EventManager::OnMemoryEvent.count();
    const size_t levelEvents = EventManager::OnLevelEvent.count();
    const size_t system = EventManager::OnSystemEvent.count();
    tutorial->Init(level, tutorialBox);
    tutorial->Init(level, tutorialBox);
    EXPECT_EQ(EventManager::OnInventoryEvent.count(), inventory + 1);
    EXPECT_EQ(EventManager::OnMemoryEvent.count(), memory + 1);
    EXPECT_EQ(EventManager::OnLevelEvent.count(), levelEvents + 1);
    EXPECT_EQ(EventManager::OnSystemEvent.count(), system + 1);
    tutorial->StartTutorial();

    engine::Destroy(tutorial->gameObject());
    Step();
    EXPECT_EQ(EventManager::OnInventoryEvent.count(), inventory);
    EXPECT_EQ(EventManager::OnMemoryEvent.count(), memory);
    EXPECT_EQ(EventManager::OnLevelEvent.count(), levelEvents);
    EXPECT_EQ(EventManager::OnSystemEvent.count(), system);
    Wait(2); // the first part's call died with the tutorial
    OpenView(Tutorial::CONTAINER_VIEW);
    EXPECT_FALSE(tutorialBox->shown);
}
