/*
 * Checks how the level follows one active hint: what activation shows, what ends the hint and what
 * ending it puts back. The tests fill a Hint directly instead of taking one from the ranked list,
 * pass it to ActivateHint, then send a component event or call HintEvent(nullptr) to have the
 * level check the hint again. A hint has to end before another can be activated. Expectations read
 * the calls kept by the recording display.
 */
#include "HintsFixture.h"
#include "game/interaction/Interactable.h"
#include "game/inventory/ItemCombination.h"

namespace {

using EventType = BaseComponent::ComponentEventType;

struct LevelHintTrackingTest : HintsFixture {
    Hint HintFor(BaseComponent* component) {
        Hint h;
        h.SetData(component, -1);
        return h;
    }
    // Passing only an id selects the open-view form of SetData; in the fixture 0 is the close-up
    // and 1 the puzzle.
    static Hint OpenViewHint(int viewId) {
        Hint h;
        h.SetData(viewId);
        return h;
    }
};

TEST_F(LevelHintTrackingTest, ACombineHintPulsesBothItemsAndEndsWhenEitherLeaves) {
    for (const char* leaving : {"Coconut01", "Corkscrew01"}) {
        Hold({"Coconut01", "Corkscrew01"});
        Hint h;
        h.SetData(ItemCombination("Coconut01", "Corkscrew01", {"CoconutHole01"}));
        ASSERT_TRUE(level->ActivateHint(h));
        EXPECT_EQ(display.pulsing, (std::set<std::string>{"Coconut01", "Corkscrew01"}));
        EXPECT_FALSE(display.arrowShown) << "combinations are shown by the items alone";
        level->HintEvent(nullptr);
        EXPECT_TRUE(level->hint.has_value()) << "both items are still held";
        // The display's counters run on across both rounds, so the change is compared and not the
        // total.
        const int helpBefore = display.helpShown;
        bar->RemoveItemOfType(leaving);
        level->HintEvent(nullptr);
        EXPECT_FALSE(level->hint.has_value()) << leaving << " left";
        EXPECT_TRUE(display.pulsing.empty());
        EXPECT_EQ(display.helpShown, helpBefore + 1);
        // Clears the partner that stayed behind, so the next round starts with neither item held.
        bar->RemoveItemOfType("Coconut01");
        bar->RemoveItemOfType("Corkscrew01");
        Step();
    }
}

TEST_F(LevelHintTrackingTest, ATouchHintEndsOnAnyEventOfItsComponentButUpdate) {
    engine::GameObject* anchor = engine::GameObject::Create("HintLocation", lever->transform());
    // Sends the same events as the lever but is not the hint's component, so it must not end the
    // hint.
    auto* other = Add<TestLever>("otherLever", level->gameObject());
    Step();
    for (EventType type : {EventType::Start, EventType::Stop, EventType::Snap, EventType::Action,
                           EventType::Enter, EventType::Exit, EventType::Give}) {
        // Succeeds in later rounds only because the event before it ended the previous hint.
        ASSERT_TRUE(level->ActivateHint(HintFor(lever)));
        EXPECT_EQ(display.arrowTarget, anchor) << "the arrow goes to the target's HintLocation child";
        lever->DispatchEvent(EventType::Update);
        other->DispatchEvent(type);
        ASSERT_TRUE(level->hint.has_value()) << "still active before event " << static_cast<int>(type);
        lever->DispatchEvent(type);
        EXPECT_FALSE(level->hint.has_value()) << "event " << static_cast<int>(type);
        EXPECT_FALSE(display.arrowShown);
    }
}

TEST_F(LevelHintTrackingTest, ASecondActivationIsRefusedAndKeepsTheFirst) {
    ASSERT_TRUE(level->ActivateHint(HintFor(lever)));
    EXPECT_FALSE(level->ActivateHint(OpenViewHint(1)));
    EXPECT_EQ(level->hint->component.get(), lever);
    EXPECT_TRUE(Logged("There already is an active hint: Touch, name: levelLever"));
    // The first activation hid the help button; the refused one must not hide it again.
    EXPECT_EQ(display.helpHidden, 1);
}

TEST_F(LevelHintTrackingTest, AnOpenViewHintLeavesTheCloseUpAndPointsAtTheHotspotThatOpensIt) {
    auto* hotspot = Add<Interactable>("CloseUpHotspot", level->gameObject());
    closeUp->interactable = hotspot;
    // Starts in a different view from the one hinted at, so activation has a view to leave.
    level->currentView = puzzle;
    ASSERT_TRUE(level->ActivateHint(OpenViewHint(0)));
    EXPECT_FALSE(level->currentView) << "the camera is back at the level";
    EXPECT_EQ(display.arrowTarget, hotspot->gameObject());
    // Setting the flag alone does nothing until the level checks the hint again on the next line.
    closeUp->wasOpened = true;
    level->HintEvent(nullptr);
    EXPECT_FALSE(level->hint.has_value());
}

TEST_F(LevelHintTrackingTest, AnOpenViewHintForAPopUpPulsesItsItemWithoutAnArrow) {
    closeUp->isPopup = true;
    closeUp->inventoryItemId = "Engine03";
    // Left over from an earlier opening; if activation kept it, the next check would end the hint
    // at once.
    closeUp->wasOpened = true;
    ASSERT_TRUE(level->ActivateHint(OpenViewHint(0)));
    EXPECT_FALSE(closeUp->wasOpened) << "only a later opening fulfils the hint";
    EXPECT_EQ(display.pulsing, std::set<std::string>{"Engine03"});
    EXPECT_FALSE(display.arrowShown);
}

TEST_F(LevelHintTrackingTest, AHintNeverCutsACutSceneShort) {
    puzzle->isCutScene = true;
    level->currentView = puzzle;
    // The same hint closes an ordinary puzzle view, but here it becomes active and the view stays.
    ASSERT_TRUE(level->ActivateHint(OpenViewHint(0)));
    EXPECT_EQ(level->currentView.get(), puzzle);
}

TEST_F(LevelHintTrackingTest, UseHintsDeselectTheirItemAndEndingAHintIsSafeTwice) {
    // AddKinds returns the use target second, so index 1 is the level's keyhole for Pliers04;
    // reordering that list breaks this cast.
    auto* keyhole = dynamic_cast<Touchable*>(level->components[1].get());
    ASSERT_NE(keyhole, nullptr);
    ASSERT_TRUE(level->ActivateHint(HintFor(keyhole)));
    EXPECT_EQ(display.deselected, std::vector<std::string>{"Pliers04"});
    level->DeactivateHint();
    level->DeactivateHint();
    EXPECT_EQ(display.helpShown, 1) << "ending no hint shows nothing";
    EXPECT_FALSE(level->ManageHints());
}

} // namespace
