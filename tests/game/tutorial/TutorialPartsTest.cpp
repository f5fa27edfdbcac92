// The tutorial's parts in the order a player meets them, and the ways one part leads to another.
#include "tests/game/tutorial/TutorialFixture.h"

#include <algorithm>

using ComponentEvent = BaseComponent::ComponentEventType;

namespace {
// An item as the inventory announces a result: standing for its type, in no scene.
void AnnounceCollectComplete(const std::string& type) {
    InventoryItem stand;
    stand.type = type;
    EventManager::FireInventoryEvent(EventManager::InventoryEventType::CollectComplete, &stand);
}
} // namespace

using TutorialParts = TutorialFixture;

TEST_F(TutorialParts, OnlyTheTutorialBoxTappedEndsTheWelcome) {
    Start();
    ASSERT_EQ(tutorial->state, Tutorial::WELCOME);
    EXPECT_EQ(tutorialBox->text, Language::GetText("tutorial0"));
    EXPECT_FALSE(HelpButtonUp());
    EXPECT_FALSE(Gestures::isEnabled);

    dialogueBox->effect->Tapped({});
    Wait(1);
    EXPECT_EQ(tutorial->state, Tutorial::WELCOME);

    tutorialBox->effect->Tapped({});
    EXPECT_TRUE(Logged("PartComplete 0"));
    Wait(kPartDelay + 0.05f);
    EXPECT_EQ(tutorial->state, Tutorial::TAP_TO_WALK);
    EXPECT_EQ(ArrowTarget(), fishermanSpot->gameObject());
}

TEST_F(TutorialParts, PartOneWalksOnlyToTheHighlightedHotspot) {
    Start();
    tutorial->Tapped();
    Wait(kPartDelay + 0.05f);
    ASSERT_EQ(tutorial->state, Tutorial::TAP_TO_WALK);

    EXPECT_FALSE(tutorial->CanWalk(containerSpot));
    EXPECT_FALSE(FloorWalks());
    tutorial->TargetClicked(containerSpot);
    EXPECT_EQ(ArrowTarget(), fishermanSpot->gameObject());
    EXPECT_TRUE(containerSpot->isEnabled);

    ASSERT_TRUE(tutorial->CanWalk(fishermanSpot));
    tutorial->TargetClicked(fishermanSpot);
    EXPECT_FALSE(fishermanSpot->isEnabled);
    EXPECT_EQ(ArrowTarget(), nullptr);
    EXPECT_FALSE(tutorial->CanShowOptions());
    EXPECT_FALSE(tutorial->CanWalk(fishermanSpot)) << "one walk only";

    EventManager::FireLevelEvent(EventManager::LevelEventType::PlayerArrived, nullptr);
    Wait(kPartDelay + 0.05f);
    EXPECT_EQ(tutorial->state, Tutorial::TAP_ON_INTERACTABLE);
    EXPECT_TRUE(tutorial->CanShowOptions());
}

// The fisherman's tap, not a drag reporting progress, starts his answer; the answer closing,
// not the tutorial's own box, ends the part.  The back button then pulses under the arrow.
TEST_F(TutorialParts, PartThreeWaitsForTheFishermansAnswer) {
    Start();
    ShowPartAfter(Tutorial::TAP_ON_INTERACTABLE);
    EXPECT_FALSE(fisherman->isEnabled);
    Wait(kPartDelay + 0.05f);
    ASSERT_TRUE(fisherman->isEnabled);

    plank->DispatchEvent(ComponentEvent::Update);
    EXPECT_TRUE(fisherman->isEnabled);
    EXPECT_EQ(ArrowTarget(), fisherman->gameObject());

    fisherman->Interact();
    EXPECT_FALSE(fisherman->isEnabled);
    EXPECT_EQ(ArrowTarget(), nullptr);
    EXPECT_EQ(dialogueBox->text, Language::GetText("fisherman0")) << "his answer in the HUD's message box";
    Wait(1); // the tutorial box closes: its own DialogHidden ends nothing
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(tutorial->state, Tutorial::TAP_ON_FISHERMAN);

    hud->HideMessage();
    Wait(1);
    EXPECT_TRUE(Logged("PartComplete 3"));
    Wait(kPartDelay);
    ASSERT_EQ(tutorial->state, Tutorial::TAP_ON_BACK_BUTTON);
    EXPECT_TRUE(hud->IsBackButtonShown());
    EXPECT_EQ(ArrowTarget(), backButton);
    EXPECT_TRUE(arrow->targetIsUI);
    EXPECT_TRUE(tutorial->backButtonAttention->active);

    OpenView(1);
    CloseView();
    EXPECT_FALSE(tutorial->backButtonAttention->active);
    EXPECT_TRUE(fisherman->isEnabled);
    EXPECT_FLOAT_EQ(camera->H, 75);
}

TEST_F(TutorialParts, ContainerPartsLeadFromThePlankToThePause) {
    Start();
    ShowPartAfter(Tutorial::GO_EXPLORE);
    EXPECT_TRUE(indicators[0]->activeSelf());
    plank->Enable(false); // the container view kills the plank before the tutorial hears of it
    plank->DispatchEvent(ComponentEvent::Snap);
    EXPECT_TRUE(tutorial->containerDone);
    EXPECT_FALSE(rightDoor->isEnabled);
    EXPECT_FALSE(indicators[0]->activeSelf());
    Wait(kPartDelay + 0.05f);
    ASSERT_EQ(tutorial->state, Tutorial::OPEN_RIGHT_DOOR);
    EXPECT_TRUE(rightDoor->isEnabled);
    EXPECT_FALSE(leftDoor->isEnabled);

    rightDoor->DispatchEvent(ComponentEvent::Stop); // released short: still enabled
    leftDoor->Enable(false);
    leftDoor->DispatchEvent(ComponentEvent::Stop); // not this part's door
    EXPECT_EQ(tutorial->state, Tutorial::OPEN_RIGHT_DOOR);
    EXPECT_FALSE(tutorial->paused);
    rightDoor->Enable(false);
    rightDoor->DispatchEvent(ComponentEvent::Stop);
    Wait(kPartDelay + 0.05f);
    ASSERT_EQ(tutorial->state, Tutorial::OPEN_LEFT_DOOR);
    EXPECT_TRUE(leftDoor->isEnabled);

    leftDoor->Enable(false);
    leftDoor->DispatchEvent(ComponentEvent::Stop);
    EXPECT_TRUE(tutorial->paused);
    EXPECT_TRUE(hud->IsBackButtonShown());
    EXPECT_TRUE(HelpButtonUp());
    EXPECT_TRUE(Gestures::isEnabled);
    Wait(1);
    EXPECT_EQ(tutorial->state, Tutorial::OPEN_LEFT_DOOR) << "a pause waits for a view";
}

// Solving the stones, then coming back to them with the handle: the part restarts, and
// leaving it hints at where the handle goes.  The hint leaves the camera where the player takes
// it (here: straight on into another view), with no second close of the view being left.
TEST_F(TutorialParts, StoneViewRestartsItsPartAndHintsAtTheHandleTarget) {
    std::vector<int> closes;
    static std::vector<int>* closeLog = nullptr;
    closeLog = &closes;
    EventManager::OnLevelEvent.Add([](EventManager::LevelEventType type, Level*, EventPayload data) {
        if (type == EventManager::LevelEventType::CloseView && closeLog)
            closeLog->push_back(data.AsInt());
    });
    Start();
    ShowPartAfter(Tutorial::OPEN_RIGHT_DOOR);
    leftDoor->Enable(false);
    leftDoor->DispatchEvent(ComponentEvent::Stop);
    ASSERT_TRUE(tutorial->paused);

    OpenView(Tutorial::STONE_VIEW);
    ASSERT_EQ(tutorial->state, Tutorial::SOLVE_PUZZLE);
    EXPECT_FALSE(tutorial->paused);
    EXPECT_EQ(tutorialBox->text, Language::GetText("tutorial10"));
    stonePuzzle->isComplete = true;
    CloseView();
    EXPECT_TRUE(tutorial->paused);
    EXPECT_FALSE(level->hint.has_value()) << "no handle yet";

    CollectLanded(Tutorial::HANDLE_ITEM);
    OpenView(Tutorial::STONE_VIEW);
    ASSERT_EQ(tutorial->state, Tutorial::SOLVE_PUZZLE);
    EXPECT_FALSE(tutorial->paused);

    closes.clear();
    OpenView(2);
    EXPECT_TRUE(tutorial->paused);
    ASSERT_TRUE(level->hint.has_value());
    EXPECT_EQ(level->hint->component.get(), handleUseTarget);
    EXPECT_EQ(display.arrowTarget, handleUseTarget->gameObject());
    EXPECT_EQ(display.pulsing.count(Tutorial::HANDLE_ITEM), 1u);
    EXPECT_EQ(level->currentView.get(), views[2]);
    EXPECT_EQ(closes, std::vector<int>{2});
    closeLog = nullptr;
}

TEST_F(TutorialParts, PartFifteenAtTheLevelCameraCompletesAtOnceAndTheCoconutGoesToTheFisherman) {
    Start();
    CollectLanded(Tutorial::COCONUT_ITEM);
    CollectLanded(Tutorial::CORKSCREW_ITEM); // its arrival skips part 13
    ASSERT_EQ(tutorial->state, Tutorial::COMBINE_ITEMS2);
    EXPECT_FALSE(yellowMemory->isEnabled);
    bar->CombineItems(bar->GetItemOfType(Tutorial::COCONUT_ITEM),
                      bar->GetItemOfType(Tutorial::CORKSCREW_ITEM));
    EXPECT_TRUE(yellowMemory->isEnabled);
    EXPECT_TRUE(fisherman->hintEnabled);
    Wait(kPartDelay + 0.05f);

    EXPECT_EQ(tutorial->state, Tutorial::THERE_YOU_GO);
    EXPECT_TRUE(Logged("PartComplete 15"));
    EXPECT_TRUE(tutorial->paused);
    EXPECT_TRUE(FloorWalks());
    Wait(1);
    EXPECT_FALSE(BoxShown());
    ASSERT_TRUE(level->hint.has_value());
    EXPECT_EQ(level->hint->component.get(), fisherman);
    EXPECT_EQ(level->hint->hintType, Hint::HintType::GiveItem);

    // The fisherman's view with the coconut in hand: give it to him.
    OpenView(Tutorial::FISHERMAN_VIEW);
    ASSERT_EQ(tutorial->state, Tutorial::GIVE_COCONUT);
    InventoryItem* coconutHole = bar->GetItemOfType(Tutorial::COCONUT_HOLE_ITEM);
    EXPECT_TRUE(coconutHole->active);
    EXPECT_TRUE(coconutHole->dragImage->gameObject()->activeSelf());
    EXPECT_FALSE(hud->IsBackButtonShown());

    bar->selectedItem = coconutHole;
    ASSERT_TRUE(fisherman->Give());
    EXPECT_FALSE(coconutHole->active);
    EXPECT_TRUE(hud->IsBackButtonShown());
    EXPECT_TRUE(FloorWalks());
    Wait(kPartDelay + 0.05f);
    EXPECT_EQ(tutorial->state, Tutorial::FINITO);
    CloseView();
    EXPECT_EQ(tutorial->state, Tutorial::DONE);
    EXPECT_TRUE(tutorial->paused);
}

TEST_F(TutorialParts, ACombinationWhileTheTextAppearsCompletesPartFourteen) {
    Start();
    CollectLanded(Tutorial::COCONUT_ITEM);
    CollectLanded(Tutorial::CORKSCREW_ITEM);
    ASSERT_EQ(tutorial->state, Tutorial::COMBINE_ITEMS2);
    ASSERT_FALSE(tutorialBox->effect->shown);
    bar->CombineItems(bar->GetItemOfType(Tutorial::CORKSCREW_ITEM),
                      bar->GetItemOfType(Tutorial::COCONUT_ITEM));
    EXPECT_TRUE(Logged("PartComplete 14"));
    Wait(1);
    EXPECT_FALSE(BoxShown());
}

TEST_F(TutorialParts, TheKeyArrivingHidesTheBoxOnlyOnceItHasAppeared) {
    Start();
    ShowPartAfter(Tutorial::FINITO);
    ASSERT_TRUE(BoxShown());
    AnnounceCollectComplete(Tutorial::KEY_ITEM);
    Wait(1);
    EXPECT_TRUE(BoxShown()) << "a box still appearing stays";

    AnnounceCollectComplete(Tutorial::KEY_ITEM);
    Wait(1);
    EXPECT_FALSE(BoxShown());
}

// Ending a part on some other component's event, or leaving it by a jump, stops what the part
// had the inventory show.
TEST_F(TutorialParts, APartsPulsesAndDemonstrationEndWithIt) {
    Start();
    InventoryItem* handleItem = CollectLanded(Tutorial::HANDLE_ITEM);
    OpenView(Tutorial::HANDLE_VIEW);
    ASSERT_EQ(tutorial->state, Tutorial::PUT_HANDLE);
    EXPECT_TRUE(handleItem->active);
    EXPECT_TRUE(handleItem->dragImage->gameObject()->activeSelf());
    plank->DispatchEvent(ComponentEvent::Update);
    EXPECT_FALSE(handleItem->active);
    EXPECT_FALSE(handleItem->dragImage->gameObject()->activeSelf());

    CollectLanded(Tutorial::COCONUT_ITEM);
    CollectLanded(Tutorial::CORKSCREW_ITEM);
    ASSERT_EQ(tutorial->state, Tutorial::COMBINE_ITEMS2);
    InventoryItem* coconutItem = bar->GetItemOfType(Tutorial::COCONUT_ITEM);
    InventoryItem* corkscrewItem = bar->GetItemOfType(Tutorial::CORKSCREW_ITEM);
    EXPECT_TRUE(coconutItem->active);
    EXPECT_TRUE(corkscrewItem->active);
    CloseView();
    OpenView(Tutorial::STONE_VIEW);
    ASSERT_EQ(tutorial->state, Tutorial::SOLVE_PUZZLE);
    EXPECT_FALSE(coconutItem->active);
    EXPECT_FALSE(corkscrewItem->active);
}

// A jump shows its part at once; the next part a completed part was waiting for is dropped,
// or it would skip the part just shown.
TEST_F(TutorialParts, AJumpDropsTheNextPartStillWaiting) {
    Start();
    ShowPartAfter(Tutorial::TAP_TO_WALK);
    OpenView(Tutorial::CONTAINER_VIEW); // ends part 2 and resumes the container's parts
    EXPECT_TRUE(Logged("PartComplete 2"));
    ASSERT_EQ(tutorial->state, Tutorial::SLIDE_PLANK);
    Wait(1);
    EXPECT_EQ(tutorial->state, Tutorial::SLIDE_PLANK);
    EXPECT_EQ(tutorialBox->text, Language::GetText("tutorial7"));

    ShowPartAfter(Tutorial::SOLVE_PUZZLE);
    handle->DispatchEvent(ComponentEvent::Action); // part 11 ends; part 12 waits for its delay
    AnnounceCollectComplete(Tutorial::CORKSCREW_ITEM);
    EXPECT_EQ(tutorial->state, Tutorial::COMBINE_ITEMS2);
    Wait(1);
    EXPECT_EQ(tutorial->state, Tutorial::COMBINE_ITEMS2);
}

TEST_F(TutorialParts, TheDoorViewLeadsToTheMemoryOnce) {
    Start();
    tutorial->state = Tutorial::DONE;
    tutorial->paused = true;
    OpenView(Tutorial::DOOR_VIEW);
    ASSERT_EQ(tutorial->state, Tutorial::COLLECT_MEMORY);
    EXPECT_TRUE(tutorial->collectedMemory);
    EXPECT_FALSE(doorLock->isEnabled);
    EXPECT_FALSE(hud->IsBackButtonShown());

    auto* memory = AddTo<Touchable>("DoorMemory", views[Tutorial::DOOR_VIEW]->gameObject());
    memory->touchableType = Touchable::TouchableType::Collectable;
    memory->itemId = "2";
    Step();
    memory->OnColliderDown(); // through the HUD, which announces the memory
    EXPECT_TRUE(tutorial->paused);
    EXPECT_TRUE(doorLock->isEnabled);
    EXPECT_TRUE(hud->IsBackButtonShown());
    CloseView();
    OpenView(Tutorial::DOOR_VIEW);
    EXPECT_EQ(tutorial->state, Tutorial::COLLECT_MEMORY);
    EXPECT_TRUE(tutorial->paused);

    tutorial->ShowNextPart(); // nothing follows the last part
    EXPECT_EQ(tutorial->state, Tutorial::COLLECT_MEMORY);
    EXPECT_TRUE(tutorial->paused);
}

// The coconut's part: the hotspot's tap keeps the text and turns the camera; its view points the
// arrow at the coconut and keeps the memory beside it out of reach until the coconut is taken.
TEST_F(TutorialParts, PartFivePointsIntoTheCoconutsView) {
    engine::GameObject* anchor = engine::GameObject::Create("HintLocation", coconut->transform());
    Start();
    ShowPartAfter(Tutorial::TAP_ON_BACK_BUTTON);
    ASSERT_TRUE(tutorial->CanWalk(containerSpot));
    EXPECT_FALSE(tutorial->CanWalk(stoneSpot));
    tutorial->TargetClicked(containerSpot);
    EXPECT_FLOAT_EQ(camera->H, 60);
    EXPECT_TRUE(containerSpot->isEnabled);
    Wait(1);
    EXPECT_TRUE(BoxShown());

    OpenView(1);
    EXPECT_EQ(ArrowTarget(), anchor);
    EXPECT_FALSE(blueMemory->isEnabled);
    EXPECT_FALSE(hud->IsBackButtonShown());
    EXPECT_TRUE(tutorial->CanShowOptions());

    CollectLanded(Tutorial::COCONUT_ITEM);
    EXPECT_TRUE(blueMemory->isEnabled);
    EXPECT_EQ(tutorial->state, Tutorial::GO_EXPLORE);
}

// Free play after a part is not that part again: later views closing end nothing more.
TEST_F(TutorialParts, APausedPartDoesNotCompleteAgain) {
    Start();
    ShowPartAfter(Tutorial::COLLECT_COCONUT);
    OpenView(1);
    CloseView();
    ASSERT_TRUE(tutorial->paused);
    ASSERT_TRUE(level->hint.has_value());
    EXPECT_EQ(level->hint->component.get(), plank);
    level->DeactivateHint();

    OpenView(2);
    CloseView();
    EXPECT_FALSE(level->hint.has_value());
    EXPECT_EQ(std::count_if(
                  logLines.begin(), logLines.end(),
                  [](const std::string& line) { return line.find("PauseTutorial 6") != std::string::npos; }),
              1);
}
