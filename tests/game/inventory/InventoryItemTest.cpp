/*
 * Plays out an item's life in the bar: the flight into its slot, dragging, the way back after a
 * drop, combining, selecting, pulsing and the use indicator. The tests drive it through finger
 * input and bar calls, then compare the recorded events and the state of item, slot and pictures
 * after a set number of frames. Several of these motions borrow the same drag image, so many tests
 * start one while another is running and check that neither spoils the other.
 */
#include "InventoryFixture.h"

#include <glm/geometric.hpp>

namespace {

using State = Slot::SlotState;
// The dragged picture sits at finger + kOffset. To put the picture on a point, the tests therefore
// aim the finger at that point minus kOffset.
const engine::Vec2 kOffset(InventoryItem::dragOffset);

struct InventoryItemTest : InventoryFixture {
    // Seconds from the release until the item reports its drop complete.
    float TimeToDropComplete() {
        // Looks before stepping, so a drop reported during the release frame counts as 0 s. It
        // gives up after 200 frames, about 3.3 s, and returns -1, which no case accepts. Only the
        // newest event is looked at.
        for (int frame = 0; frame < 200; ++frame) {
            if (!events.empty() && events.back().starts_with("Drop"))
                return static_cast<float>(frame) * kFrame;
            Step();
        }
        return -1;
    }
};

TEST_F(InventoryItemTest, ThePickUpFlightLandsInTheSlotAfterOneSecond) {
    InventoryItem* item = bar->CollectItem("Coconut01", engine::Vec3(300, 700, 0), false, false);
    EXPECT_FALSE(item->canDrag);
    EXPECT_FALSE(item->image->enabled()) << "the slot picture waits for the flight";
    ExpectAt(engine::Vec2(DragImageOf(item)->position()), engine::Vec2(300, 700));
    // 0.9 s is 54 frames, just short of the landing; the 0.15 s below adds 9 more and passes the
    // 60th. The quantity rises on landing, not when the item is collected.
    Wait(0.9f);
    EXPECT_EQ(item->quantity, 0);
    Wait(0.15f);
    EXPECT_EQ(item->quantity, 1);
    EXPECT_TRUE(item->canDrag);
    EXPECT_TRUE(item->image->enabled());
    EXPECT_FALSE(item->dragImage->gameObject()->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"Collect Coconut01", "CollectComplete Coconut01"}));
    EXPECT_NEAR(item->transform()->localScale().x, 0.527f, 1e-6);
    EXPECT_TRUE(Logged("Chapter0/00/Coconut01")) << "no chapter running: the picture is missing, once";
}

TEST_F(InventoryItemTest, TheReturnFlightTakesItsTimeFromTheDistance) {
    InventoryItem* item = CollectLanded("Coconut01");
    const engine::Vec2 home = ScreenOf(item);
    struct Case {
        float pixels, seconds;
    };
    // The first two cases share one speed: 500 / 0.4 and 800 / 0.64 are both 1250 pixels a second.
    // With no distance to cover, the drop completes at once.
    for (const Case c : {Case{500, 0.4f}, Case{800, 0.64f}, Case{0, 0}}) {
        SCOPED_TRACE(c.pixels);
        // Straight up from the slot: the drag image ends c.pixels above the item.
        events.clear();
        DragFinger(home, home + engine::Vec2(0, c.pixels) - kOffset);
        const float measured = TimeToDropComplete();
        // The time is counted in whole frames, so up to one and a half frames, 0.025 s, may
        // separate it from the exact value.
        EXPECT_NEAR(measured, c.seconds, 1.5f * kFrame);
        EXPECT_TRUE(item->canDrag);
        EXPECT_EQ(item->image->alpha(), 1.0f);
        EXPECT_EQ(item->slot->state, State::Full);
        EXPECT_EQ(bar->GetSelectedItemType(), "none");
    }
}

TEST_F(InventoryItemTest, ADragShowsThePictureAboveTheFingerAndHalfFadesTheSlotPicture) {
    InventoryItem* item = CollectLanded("Coconut01");
    const engine::Vec2 home = ScreenOf(item);
    events.clear();
    Finger(home);
    // The press and the move are separate frames; the drag is judged with the finger 200 pixels up
    // and still down.
    Finger(home + engine::Vec2(0, 200));
    EXPECT_TRUE(item->isDragging);
    EXPECT_EQ(bar->GetSelectedItemType(), "Coconut01");
    ExpectAt(engine::Vec2(DragImageOf(item)->position()), home + engine::Vec2(0, 200) + kOffset);
    EXPECT_FLOAT_EQ(item->image->alpha(), InventoryItem::dragImageAlpha);
    EXPECT_EQ(item->slot->state, State::Open);
    EXPECT_EQ(events, std::vector<std::string>{"Select Coconut01"});
    Lift();
}

TEST_F(InventoryItemTest, DroppingOnItsOwnSlotReturnsWithoutCombining) {
    InventoryItem* coconut = CollectLanded("Coconut01");
    CollectLanded("Corkscrew01");
    const engine::Vec2 home = ScreenOf(coconut);
    // The picture ends 15 pixels to the right of its own slot's centre. The corkscrew, a valid
    // partner, is in the bar too, so a combine here would show up in the checks below.
    DragFinger(home, home + engine::Vec2(15, 0) - kOffset);
    Wait(0.2f);
    EXPECT_EQ(bar->GetItemOfType("Coconut01"), coconut);
    EXPECT_NE(bar->GetItemOfType("Corkscrew01"), nullptr);
    EXPECT_EQ(bar->GetItemOfType("CoconutHole01"), nullptr);
}

TEST_F(InventoryItemTest, DraggingOntoAPartnerCombinesWithoutAReturnFlight) {
    InventoryItem* corkscrew = CollectLanded("Corkscrew01");
    InventoryItem* coconut = CollectLanded("Coconut01");
    const engine::Vec2 target = ScreenOf(coconut);
    Finger(ScreenOf(corkscrew));
    // Stops 10 pixels above the partner first, to see its slot open while the drag is still going
    // on.
    Finger(target - kOffset + engine::Vec2(0, 10));
    EXPECT_EQ(coconut->slot->state, State::Open) << "the item under the drag shows its name";
    Finger(target - kOffset);
    // Cleared just before the release, so front() is the first thing the release itself fires.
    events.clear();
    Lift();
    EXPECT_EQ(bar->GetItemOfType("CoconutHole01")->type, "CoconutHole01");
    // A drop event marks the end of a return flight, so its absence shows that the combine took
    // the place of the flight.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Drop Corkscrew01"), 0);
    EXPECT_EQ(events.front(), "Deselect Corkscrew01");
}

TEST_F(InventoryItemTest, ASelectableItemTogglesOnEachPressAndNeverDrags) {
    InventoryItem* helmet = CollectLanded("Helmet02");
    ASSERT_TRUE(helmet->selectable);
    const engine::Vec2 home = ScreenOf(helmet);
    events.clear();
    // The finger travels 300 pixels, yet this counts as a single press: the item is selected and
    // stays in its slot. The tap that follows is the second press and deselects it.
    DragFinger(home, home + engine::Vec2(0, 300));
    EXPECT_FALSE(helmet->isDragging);
    EXPECT_TRUE(helmet->selected);
    EXPECT_EQ(helmet->slot->state, State::Selected);
    EXPECT_EQ(bar->GetSelectedItemType(), "none") << "holding an item up is not dragging it";
    Tap(home);
    EXPECT_FALSE(helmet->selected);
    EXPECT_EQ(helmet->slot->state, State::Full);
    EXPECT_EQ(events, (std::vector<std::string>{"Select Helmet02", "Deselect Helmet02"}));
    helmet->Select();
    bar->DeselectInstantly("Helmet02");
    EXPECT_FALSE(helmet->selected);
    EXPECT_EQ(events.back(), "Select Helmet02") << "a quiet deselect fires nothing";
}

TEST_F(InventoryItemTest, HidingTheBarMidDragPutsTheItemBackInItsSlot) {
    InventoryItem* item = CollectLanded("Coconut01");
    Finger(ScreenOf(item));
    Finger(ScreenOf(item) + engine::Vec2(0, 300));
    // Hidden while the finger is still down, so the item must end the drag by itself: drag image
    // off, selection cleared, canDrag true again.
    bar->gameObject()->SetActive(false);
    Lift(); // the hidden item hears no release
    bar->gameObject()->SetActive(true);
    EXPECT_FALSE(item->isDragging);
    EXPECT_TRUE(item->canDrag);
    EXPECT_EQ(bar->GetSelectedItemType(), "none");
    EXPECT_FALSE(item->dragImage->gameObject()->activeSelf());
    DragFinger(ScreenOf(item), ScreenOf(item) + engine::Vec2(0, 200));
    // The return flight of this second drag is still under way, so no drop event has followed the
    // select yet.
    EXPECT_EQ(events.back(), "Select Coconut01") << "it can be dragged again";
}

TEST_F(InventoryItemTest, APressDuringThePickUpFlightIsIgnored) {
    InventoryItem* item = bar->CollectItem("Coconut01", engine::Vec3(960, 540, 0), false, false);
    // 0.1 s into a one-second flight, when canDrag is still false.
    Wait(0.1f);
    Finger(ScreenOf(item));
    Finger(ScreenOf(item) + engine::Vec2(0, 200));
    EXPECT_FALSE(item->isDragging);
    Lift();
}

TEST_F(InventoryItemTest, StoppingAPulseMidCycleRestsAtFullSizeWithTheSlotBackToFull) {
    InventoryItem* item = CollectLanded("Coconut01");
    Wait(2.1f); // the name has closed again
    struct Case {
        const char* what;
        std::vector<std::pair<float, bool>> steps; // after so many seconds, pulse on or off
    };
    // A pulse grows for 0.4 s and shrinks for 0.4 s, so 0.2 s falls in the growing half and 0.6 s
    // in the shrinking one. The third case switches off at 0.2, on at 0.3, off at 0.5, on at 0.55
    // and off at 0.85 s, so each restart comes before the earlier cycle could have ended.
    const Case cases[] = {
        {"stopped while growing", {{0.2f, false}}},
        {"stopped while shrinking", {{0.6f, false}}},
        {"restarted within a cycle",
         {{0.2f, false}, {0.1f, true}, {0.2f, false}, {0.05f, true}, {0.3f, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar->ActivateItem("Coconut01", true);
        EXPECT_EQ(item->slot->state, State::Active);
        for (const auto& [after, on] : c.steps) {
            Wait(after);
            bar->ActivateItem("Coconut01", on);
        }
        // Slightly longer than one 0.4 s half, so a shrink already begun has time to finish.
        Wait(0.45f);
        EXPECT_FLOAT_EQ(PictureScale(item), 1.0f);
        EXPECT_EQ(item->slot->state, State::Full);
        Wait(1.0f); // no second chain left pulsing
        EXPECT_FLOAT_EQ(PictureScale(item), 1.0f);
        EXPECT_EQ(item->slot->state, State::Full);
    }
}

TEST_F(InventoryItemTest, AnActivePulseGrowsAndShrinksEveryEightTenthsOfASecond) {
    InventoryItem* item = CollectLanded("Coconut01");
    bar->ActivateItem("Coconut01", true);
    // The samples fall on the turning points: largest at 0.4 s, normal size at 0.8 s, largest
    // again at 1.2 s. item->scale is the size at the peak.
    Wait(0.4f);
    EXPECT_NEAR(PictureScale(item), item->scale, 1e-3);
    Wait(0.4f);
    EXPECT_NEAR(PictureScale(item), 1.0f, 1e-3);
    Wait(0.4f);
    EXPECT_NEAR(PictureScale(item), item->scale, 1e-3);
    EXPECT_EQ(item->slot->state, State::Active);
}

TEST_F(InventoryItemTest, ThePulseLeavesTheDraggedItemAloneAndStopsWhenADragStarts) {
    InventoryItem* item = CollectLanded("Coconut01");
    bar->ActivateItem("Coconut01", true);
    // One press without a move is already enough to end the pulse.
    Finger(ScreenOf(item));
    EXPECT_FALSE(item->active) << "starting a drag stops the pulse";
    bar->ActivateItem("Coconut01", true);
    EXPECT_FALSE(item->active) << "the dragged item does not pulse";
    Lift();
}

TEST_F(InventoryItemTest, StartingADragStopsTheUseIndicator) {
    InventoryItem* item = CollectLanded("Coconut01");
    item->StartUseIndicator(engine::Vec3(900, 700, 0));
    Wait(0.5f);
    EXPECT_TRUE(item->dragImage->gameObject()->activeSelf());
    EXPECT_GT(DragImageOf(item)->position().y, ScreenOf(item).y + 50) << "sliding towards the target";
    // The demonstration moves only the drag image; the item stays in its slot, so its position is
    // still the right place to press.
    const engine::Vec2 home = ScreenOf(item);
    Finger(home);
    Finger(home + engine::Vec2(0, 100));
    // The drag takes over the image in the middle of the indicator's run, so any fade the
    // indicator left on it has to be undone.
    EXPECT_FLOAT_EQ(item->dragImage->alpha(), 1.0f);
    // The drag image follows the finger, not the demonstration.
    ExpectAt(engine::Vec2(DragImageOf(item)->position()), home + engine::Vec2(0, 100) + kOffset);
    Lift();
}

TEST_F(InventoryItemTest, StoppingTheUseIndicatorNeverCutsAPickUpFlightShort) {
    InventoryItem* item = bar->CollectItem("Coconut01", engine::Vec3(960, 540, 0), false, false);
    Wait(0.3f);
    // No indicator is running here, but the flight uses the same drag image. A stop that ended
    // whatever moves that image would leave the item without its quantity and its slot picture
    // switched off.
    item->StopUseIndicator();
    // 0.3 + 0.8 s passes the one-second landing.
    Wait(0.8f);
    EXPECT_EQ(item->quantity, 1);
    EXPECT_TRUE(item->canDrag);
    EXPECT_TRUE(item->image->enabled());
}

TEST_F(InventoryItemTest, TheTutorialFocusPulsesUntilUnFocus) {
    InventoryItem* item = CollectLanded("Coconut01");
    bar->FocusOnItem("Coconut01", false);
    EXPECT_TRUE(item->active);
    bar->UnFocus();
    EXPECT_FALSE(item->active);
    // The pulse flag falls at once, but the picture still needs up to 0.4 s to shrink back.
    Wait(0.45f);
    EXPECT_FLOAT_EQ(PictureScale(item), 1.0f);
}

} // namespace
