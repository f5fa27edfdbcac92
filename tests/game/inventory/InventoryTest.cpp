/*
 * Drives the inventory bar through collecting, stacking, combining, removing and looking up items,
 * then checks its slots, quantities and logged events. A test usually fills the bar with
 * CollectLanded from the shared fixture, calls the bar directly, and advances time with Wait so
 * that slides and timers can be caught halfway and at rest. Slots are checked for both id and
 * place, because the two drift apart once a slot is freed. The combination table is checked as
 * loaded and with rows parsed from a literal.
 */
#include "InventoryFixture.h"
#include "game/platform/AnalyticsManager.h"

#include <filesystem>
#include <fstream>

namespace {

using State = Slot::SlotState;

struct InventoryTest : InventoryFixture {
    // Local position, so it compares directly with bar->slotPositions. The item must still have
    // its slot.
    engine::Vec3 SlotPlace(const InventoryItem* item) const {
        return item->slot->transform()->localPosition();
    }
};

TEST_F(InventoryTest, RemovingTheFirstOfThreeClosesUpAndTheNextItemTakesTheLastPlace) {
    InventoryItem* a = CollectLanded("Coconut01");
    InventoryItem* b = CollectLanded("Corkscrew01");
    InventoryItem* c = CollectLanded("Key01");
    // Taken before the removal, since the test goes on to check the slot after its item has left
    // the bar.
    Slot* freed = a->slot.get();
    ASSERT_EQ(b->slot->position, 1);

    bar->RemoveItemOfType("Coconut01");
    // The slide must still be running after 0.15 s and be finished 0.2 s later, so a change to its
    // duration has to stay between those marks.
    Wait(0.15f);
    const float halfway = SlotPlace(b).x;
    EXPECT_GT(halfway, bar->slotPositions[0].x);
    EXPECT_LT(halfway, bar->slotPositions[1].x);
    EXPECT_EQ(b->transform()->localPosition(), SlotPlace(b)) << "the item travels with its slot";
    Wait(0.2f);
    EXPECT_EQ(SlotPlace(b), bar->slotPositions[0]);
    EXPECT_EQ(SlotPlace(c), bar->slotPositions[1]);
    EXPECT_EQ(b->slot->position, 0);
    EXPECT_EQ(c->slot->position, 1);
    // The freed slot is reused at the far end of the bar instead of leaving a gap at place 0.
    EXPECT_EQ(freed->position, static_cast<int>(bar->slots.size()) - 1);
    EXPECT_EQ(freed->state, State::Empty);

    InventoryItem* d = CollectLanded("Handle01");
    EXPECT_EQ(d->slot->position, 2);
    EXPECT_EQ(SlotPlace(d), bar->slotPositions[2]);
    // Coconut, corkscrew and key took slots 0, 1 and 2. Slot 0 then moved to the end, so the
    // handle gets slot 3 although it sits at place 2.
    EXPECT_EQ(bar->GetSlotPositionOfType("Handle01"), 3) << "answers the slot id, not the place";
}

TEST_F(InventoryTest, ARepeatedTypeStacksOnTheSameItemAndShowsTwoX) {
    InventoryItem* first = CollectLanded("Coconut01");
    EXPECT_EQ(first->slot->quantity->text, "");
    InventoryItem* again = bar->CollectItem("Coconut01", engine::Vec3(100, 500, 0), false, false);
    EXPECT_EQ(again, first);
    Wait(1.1f);
    EXPECT_EQ(first->quantity, 2);
    EXPECT_EQ(first->slot->quantity->text, "2x");
    // Entries of bar->items can be null, so held items are counted instead of taking the
    // container's size.
    int held = 0;
    for (const auto& entry : bar->items)
        held += entry ? 1 : 0;
    EXPECT_EQ(held, 1);

    // Starts from a quantity of 2. The third pick-up is half a second into its flight when the
    // fourth interrupts it, and both must count: 2 + 1 + 1 = 4.
    bar->CollectItem("Coconut01", engine::Vec3(100, 500, 0), false, false);
    Wait(0.5f);
    bar->CollectItem("Coconut01", engine::Vec3(100, 500, 0), false, false); // cuts the flight short
    Wait(1.1f);
    EXPECT_EQ(first->quantity, 4) << "no pick-up is lost";
}

TEST_F(InventoryTest, CorkscrewAndCoconutCombineEitherWayRound) {
    const std::string sink = ::testing::TempDir() + "/inventory-analytics.jsonl";
    // Lines left by an earlier run would otherwise satisfy the searches at the end.
    std::filesystem::remove(sink);
    AnalyticsManager::Init(sink);
    for (bool corkscrewDragged : {true, false}) {
        SCOPED_TRACE(corkscrewDragged ? "corkscrew dragged" : "coconut dragged");
        // Without this the CoconutHole01 made in the first round would still be held in the
        // second, and the new one could not be told from it.
        bar->Clear();
        Step();
        InventoryItem* coconut = CollectLanded("Coconut01");
        InventoryItem* corkscrew = CollectLanded("Corkscrew01");
        // Leaves just the events of the combination, so the last one can be checked.
        events.clear();
        const bool combined =
            corkscrewDragged ? bar->CombineItems(corkscrew, coconut) : bar->CombineItems(coconut, corkscrew);
        EXPECT_TRUE(combined);
        EXPECT_EQ(bar->GetItemOfType("Coconut01"), nullptr);
        EXPECT_EQ(bar->GetItemOfType("Corkscrew01"), nullptr);
        InventoryItem* made = bar->GetItemOfType("CoconutHole01");
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->slot->position, 0);
        EXPECT_EQ(events.back(), "Combine CoconutHole01");
    }
    AnalyticsManager::Init("");
    std::ifstream in(sink);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Both orders of the ids must turn up, so the event keeps the order of the call and not that
    // of the table row.
    EXPECT_NE(written.find("CombineItems_Corkscrew01_Coconut01"), std::string::npos) << written;
    EXPECT_NE(written.find("CombineItems_Coconut01_Corkscrew01"), std::string::npos) << written;
}

TEST_F(InventoryTest, PairsNotInTheTableOrMissingPartnersDoNotCombine) {
    InventoryItem* coconut = CollectLanded("Coconut01");
    InventoryItem* key = CollectLanded("Key01");
    // Three refusals: a pair without a row, no partner, and an item dropped on itself. Each must
    // leave both items in the bar.
    EXPECT_FALSE(bar->CombineItems(coconut, key));
    EXPECT_FALSE(bar->CombineItems(coconut, nullptr));
    EXPECT_FALSE(bar->CombineItems(coconut, coconut));
    EXPECT_EQ(bar->GetItemOfType("Coconut01"), coconut);
    EXPECT_EQ(bar->GetItemOfType("Key01"), key);
}

TEST_F(InventoryTest, AFullBarRefusesANewTypeWithALogLine) {
    // The ids are built from the index, so the first is Thing001. Collecting that id again at the
    // end tests stacking while no slot is free.
    const size_t capacity = bar->slots.size();
    for (size_t i = 0; i < capacity; ++i)
        ASSERT_NE(bar->CollectItem("Thing" + std::to_string(i) + "01", engine::Vec3(0), false, false),
                  nullptr);
    EXPECT_EQ(bar->CollectItem("OneTooMany01", engine::Vec3(0), false, false), nullptr);
    EXPECT_TRUE(Logged("the bar is full")) << "refusal is reported";
    EXPECT_EQ(bar->GetSlotPositionOfType("OneTooMany01"), -1);
    EXPECT_NE(bar->CollectItem("Thing001", engine::Vec3(0), false, false), nullptr)
        << "a held type still stacks";
}

TEST_F(InventoryTest, TheItemUnderAPointIsTheHighestSlotIdInReachButNeverTheOneLeftOut) {
    InventoryItem* low = CollectLanded("Coconut01");
    InventoryItem* high = CollectLanded("Corkscrew01");
    // The point is 20 px from the low item and 30 px from the high one. The high one still wins,
    // so slot id decides and not distance.
    const engine::Vec2 p = ScreenOf(low) + engine::Vec2(20, 0);
    high->transform()->SetPosition(engine::Vec3(p + engine::Vec2(30, 0), 0)); // both within 60 px
    EXPECT_EQ(bar->GetItemUnderPosition(p), high);
    EXPECT_EQ(bar->GetItemUnderPosition(p, high), low) << "the dragged item does not hide its neighbour";
    EXPECT_EQ(bar->GetItemUnderPosition(p + engine::Vec2(0, 200)), nullptr);
}

TEST_F(InventoryTest, IdQueriesIgnoreEmptyAndAbsentIds) {
    CollectLanded("Coconut01");
    for (const std::string id : {"", "none", "Missing01"}) {
        EXPECT_EQ(bar->GetSlotPositionOfType(id), -1) << id;
        EXPECT_EQ(bar->GetItemOfType(id), nullptr) << id;
        // Neither call may select anything for an id that is not held. The selection is checked
        // after the loop.
        bar->ActivateItem(id, true);
        bar->FocusOnItem(id, true);
    }
    EXPECT_EQ(bar->GetSelectedItemType(), "none");
}

TEST_F(InventoryTest, AvailableCombinationsAreTheRowsWhoseItemsAreBothHeld) {
    CollectLanded("Hooks05");
    CollectLanded("Rope05");
    CollectLanded("WoodenSteps05");
    // Three held items form three pairs, but one row alone has both its partners in the bar.
    const auto rows = bar->GetAvailableCombinations();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].result, std::vector<std::string>{"RopeHooks05"});
}

TEST_F(InventoryTest, TheCombinationTableHasItsElevenRowsInOrderAndSkipsBrokenRows) {
    ASSERT_EQ(bar->combinations.size(), 11u);
    EXPECT_TRUE(bar->combinations.front().Matches("Corkscrew01", "Coconut01"));
    EXPECT_EQ(bar->combinations.back().result, std::vector<std::string>{"HintNumbersFinal12"});

    // Only the first row is whole. The others lack itemId2, have an empty result, or give a number
    // where an id belongs, and each is dropped without losing the good row.
    const auto table = ParseCombinationTable(R"({"combinations": [
        {"itemId1": "A01", "itemId2": "B01", "result": ["C01"]},
        {"itemId1": "A01", "result": ["C01"]},
        {"itemId1": "A01", "itemId2": "B01", "result": []},
        {"itemId1": "A01", "itemId2": 7, "result": ["C01"]}]})",
                                             "test.json");
    EXPECT_EQ(table.size(), 1u);
    EXPECT_TRUE(ParseCombinationTable("not json", "broken.json").empty());
    EXPECT_TRUE(Logged("broken.json"));
}

TEST_F(InventoryTest, AnAutoClosingOpenClosesTwoSecondsAfterTheLastOpen) {
    Slot* empty = bar->slotsList.back().get();
    empty->Open(true);
    EXPECT_EQ(empty->state, State::Empty) << "an empty slot does not open";

    InventoryItem* item = CollectLanded("Coconut01");
    Slot* slot = item->slot.get();
    // Landing opens the slot too, so that opening has to run out before the timing starts.
    Wait(2.1f);
    ASSERT_EQ(slot->state, State::Full);
    // Opened at 0 s and again at 1 s. At 2.5 s the first close, due at 2 s, must not have
    // happened; at 3.1 s the second, due at 3 s, must have.
    slot->Open(true);
    Wait(1.0f);
    slot->Open(true);
    Wait(1.5f);
    EXPECT_EQ(slot->state, State::Open) << "the first close was cancelled";
    Wait(0.6f);
    EXPECT_EQ(slot->state, State::Full);
}

TEST_F(InventoryTest, AnOpenSlotSlidesItsTabOutAndFadesItsNameIn) {
    InventoryItem* item = CollectLanded("Coconut01"); // lands with its name shown
    Slot* slot = item->slot.get();
    Wait(1.0f); // the tab eases by a fraction of the way each frame
    EXPECT_EQ(slot->state, State::Open);
    EXPECT_EQ(slot->tabPosition(), Slot::TAB_OPEN_X);
    EXPECT_EQ(slot->labelAlpha(), 1.0f);
    EXPECT_EQ(slot->text->text, "null") << "no language loaded: the name is the missing-key text";
    // Now 2.9 s after landing: the two seconds of staying open are over and the tab has had time
    // to ease back in.
    Wait(1.9f);
    EXPECT_EQ(slot->tabPosition(), Slot::TAB_CLOSED_X);
    EXPECT_EQ(slot->labelAlpha(), 0.0f);
}

} // namespace
