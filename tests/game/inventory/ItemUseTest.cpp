/*
 * Drags items from the bar onto targets in the scene and checks who accepts them, what is used up
 * and what returns to its slot. A target's world position is turned into a screen point through
 * the camera, and the finger is then placed lower by the drag offset so that the held picture, not
 * the finger, lies on the target. After the lift the tests let the engine run for a while, because
 * using, returning and closing up take time.
 */
#include "InventoryFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/components/Character.h"
#include "game/components/Touchable.h"
#include "game/core/GameServices.h"

namespace {

const engine::Vec2 kOffset(InventoryItem::dragOffset);

// Tap targets and characters in front of a camera; items are dragged onto them from the bar.
struct ItemUseTest : InventoryFixture {
    engine::Camera* camera = nullptr;

    void SetUp() override {
        InventoryFixture::SetUp();
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<engine::Camera>();
        // Set back along z, so that targets placed at z 0 lie in front of the camera.
        eye->transform()->SetPosition({0, 0, -10});
    }

    // Gives the object a collider, a cube half a unit wide, before the component under test is
    // added.
    template <class T> T* Target(const std::string& name, engine::Vec3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->SetSize(engine::Vec3(0.5f));
        return object->AddComponent<T>();
    }
    Touchable* Keyhole(const std::string& accepts, bool removeUsedItem = true) {
        auto* target = Target<Touchable>("Keyhole", {0, 0, 0});
        target->touchableType = Touchable::TouchableType::UseTarget;
        target->itemId = accepts;
        target->removeUsedItem = removeUsedItem;
        // The target has to outlive its use, because the tests read what it received and often use
        // it again.
        target->destroyAfterAction = false;
        target->disableAfterAction = false;
        return target;
    }
    engine::Vec2 ScreenOfObject(const engine::Component* c) const {
        return engine::Vec2(camera->WorldToScreenPoint(c->transform()->position()));
    }
    // Drags the item so that the finger ends at the given point, and lets everything settle.
    void DragItemTo(const InventoryItem* item, engine::Vec2 finger) {
        DragFinger(ScreenOf(item), finger);
        Wait(0.5f);
    }
};

TEST_F(ItemUseTest, TheDropPointIsSixtyPixelsAboveTheFinger) {
    struct Case {
        float fingerBelowTarget;
        bool hits;
    };
    // The drop point is the finger plus 60. At 50 below, it lands 10 above the centre and hits; at
    // 0 it lands 60 above and misses; at 120 it lands 60 below and misses.
    for (const Case c : {Case{50, true}, Case{0, false}, Case{120, false}}) {
        SCOPED_TRACE(c.fingerBelowTarget);
        Touchable* keyhole = Keyhole("Key01", false);
        InventoryItem* key = CollectLanded("Key01");
        DragItemTo(key, ScreenOfObject(keyhole) - engine::Vec2(0, c.fingerBelowTarget));
        EXPECT_EQ(keyhole->itemUsed, c.hits ? "Key01" : "");
        // Each case starts with a new keyhole and an empty bar. The step lets the destruction take
        // effect, so an old keyhole cannot catch the next drop.
        engine::Destroy(keyhole->gameObject());
        bar->Clear();
        Step();
    }
}

TEST_F(ItemUseTest, UsingOneOfAStackLeavesOneAndUsingTheLastClosesTheBarUp) {
    Touchable* keyhole = Keyhole("Coconut01");
    InventoryItem* coconut = CollectLanded("Coconut01");
    CollectLanded("Coconut01");
    InventoryItem* key = CollectLanded("Key01");
    ASSERT_EQ(coconut->slot->quantity->text, "2x");
    const engine::Vec2 drop = ScreenOfObject(keyhole) - kOffset;

    DragItemTo(coconut, drop);
    EXPECT_EQ(keyhole->itemUsed, "Coconut01");
    EXPECT_EQ(coconut->quantity, 1);
    // A single item shows no number; the label is used only for stacks.
    EXPECT_EQ(coconut->slot->quantity->text, "");
    EXPECT_EQ(bar->GetItemOfType("Coconut01"), coconut);

    // Forgets the events so far, so that only those of the last drag are compared.
    events.clear();
    DragItemTo(coconut, drop);
    EXPECT_EQ(bar->GetItemOfType("Coconut01"), nullptr);
    // The key moves up into the place the coconut left.
    EXPECT_EQ(key->slot->position, 0);
    EXPECT_EQ(key->slot->transform()->localPosition(), bar->slotPositions[0]);
    EXPECT_EQ(events, (std::vector<std::string>{"Select Coconut01", "Drop Coconut01"}));
}

TEST_F(ItemUseTest, ACharacterAlwaysTakesOneAndATargetKeepingItsItemLeavesItInTheBar) {
    // Stands two units to the side, so that a drop on one target cannot reach the other.
    auto* fisherman = Target<Character>("Fisherman", {2, 0, 0});
    fisherman->itemToGive = "Coconut01";
    Touchable* keeper = Keyhole("Key01", false);
    InventoryItem* coconut = CollectLanded("Coconut01");
    InventoryItem* key = CollectLanded("Key01");

    // The keeper accepts the key but is set not to remove it, so the quantity stays at 1.
    DragItemTo(key, ScreenOfObject(keeper) - kOffset);
    EXPECT_EQ(keeper->itemUsed, "Key01");
    EXPECT_EQ(bar->GetItemOfType("Key01"), key);
    EXPECT_EQ(key->quantity, 1);

    // A character is given no such setting here: it takes the only coconut, and the item leaves
    // the bar.
    DragItemTo(coconut, ScreenOfObject(fisherman) - kOffset);
    EXPECT_EQ(bar->GetItemOfType("Coconut01"), nullptr);
}

TEST_F(ItemUseTest, TheWantedItemIsSelectedWhileTheCharacterTakesIt) {
    // Notes the selected item before giving, since the selection is gone again once the exchange
    // is over. Results go out through pointers to the test's own variables.
    struct Giver : Character {
        std::string* seen = nullptr;
        bool* gave = nullptr;
        void Interact() override {
            *seen = Services().inventory->GetSelectedItemType();
            *gave = Give();
        }
    };
    std::string seen;
    bool gave = false;
    auto* giver = Target<Giver>("Girl", {0, 0, 0});
    giver->itemToGive = "Coconut01";
    giver->seen = &seen;
    giver->gave = &gave;
    DragItemTo(CollectLanded("Coconut01"), ScreenOfObject(giver) - kOffset);
    EXPECT_EQ(seen, "Coconut01");
    EXPECT_TRUE(gave);
    EXPECT_EQ(bar->GetSelectedItemType(), "none");
}

TEST_F(ItemUseTest, TargetsThatWantAnotherItemOrAreDisabledSendTheItemHome) {
    Touchable* wrong = Keyhole("Key01");
    InventoryItem* coconut = CollectLanded("Coconut01");
    DragItemTo(coconut, ScreenOfObject(wrong) - kOffset);
    EXPECT_EQ(wrong->itemUsed, "");
    // The target now wants this very item, so being disabled is the only reason left for it to
    // refuse.
    wrong->itemId = "Coconut01";
    wrong->Enable(false);
    DragItemTo(coconut, ScreenOfObject(wrong) - kOffset);
    EXPECT_EQ(wrong->itemUsed, "");
    EXPECT_EQ(coconut->quantity, 1);
    // A drag image at zero relative to its slot item has fully returned home.
    EXPECT_EQ(engine::Vec2(DragImageOf(coconut)->localPosition()), engine::Vec2(0));
}

TEST_F(ItemUseTest, AnItemThatSurvivesItsUseIsFullyVisibleOnItsNextDragAndPickUp) {
    Touchable* keeper = Keyhole("Key01", false);
    InventoryItem* key = CollectLanded("Key01");
    const engine::Vec2 drop = ScreenOfObject(keeper) - kOffset;
    DragFinger(ScreenOf(key), drop);
    Wait(0.25f); // used; its drag image was still fading out
    // Without this the second drag might not start, and the checks on its visibility would prove
    // nothing.
    ASSERT_TRUE(key->canDrag);
    Finger(ScreenOf(key));
    // Holds the item for half a second and checks every frame, because a fade left over from the
    // first use would lower the alpha only gradually.
    for (int frame = 0; frame < 30; ++frame) {
        Finger(ScreenOf(key) + engine::Vec2(0, 200));
        ASSERT_FLOAT_EQ(key->dragImage->alpha(), 1.0f) << "frame " << frame;
    }
    Lift();
    Wait(1.0f);
    // Picks up a kind the bar already holds, so the existing item's image is shown again and must
    // not keep a faded alpha.
    bar->CollectItem("Key01", engine::Vec3(960, 540, 0), false, false);
    Step();
    EXPECT_TRUE(key->dragImage->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(key->dragImage->alpha(), 1.0f);
}

} // namespace
