/*
 * Checks four close-up views by feeding them the events and slider positions a player's hand would
 * cause. Some react to an event from Snap or Tap, while others read a slider's progress as frames
 * pass, so those tests set the progress and step one frame. In each case one thing moved out of
 * the way enables the next, and the tests look at both sides of that moment.
 */
#include "Level5Fixture.h"
#include "game/components/Slider.h"
#include "game/levels/level05/BedView.h"
#include "game/levels/level05/DrawerView.h"
#include "game/levels/level05/PaintingView.h"
#include "game/levels/level05/PapersView.h"

namespace {

struct Level5ViewsTest : Level5Fixture {
    // Makes an enabled slider that reports to the given view. The id serves as the object's name
    // and as componentId, so callers pass the view's own constant where there is one.
    Slider* AddSlider(const std::string& id, engine::GameObject* view) {
        engine::GameObject* object = Child(root, id);
        object->AddComponent<engine::BoxCollider>();
        auto* slider = object->AddComponent<Slider>();
        slider->componentId = id;
        slider->endPosition = {0, 0, 0.3f};
        slider->listeners.push_back(view);
        return slider;
    }
    // Sets the progress before sending the event, since the event carries no value and the view
    // has to read it from the slider. No drag or frame is needed.
    void Snap(View* view, Slider* slider, float progress) {
        slider->progress = progress;
        view->ReceiveComponentEvent(slider, BaseComponent::ComponentEventType::Snap, std::monostate{});
    }
    void Tap(View* view, BaseComponent* target) {
        view->ReceiveComponentEvent(target, BaseComponent::ComponentEventType::Action, std::monostate{});
    }
};

TEST_F(Level5ViewsTest, TheBlanketDrawnBackShowsTheFirstPillowAndThinsOut) {
    auto* bed = AddView<BedView>("Bed");
    Slider* blanket = AddSlider("blanket", bed->gameObject());
    bed->blanketSlider = blanket;
    bed->blanket = Child(root, "Blanket");
    Touchable* pillow1 = AddTouchable(BedView::PILLOW1, Touchable::TouchableType::Normal, bed->gameObject());
    Touchable* pillow2 = AddTouchable(BedView::PILLOW2, Touchable::TouchableType::Normal, bed->gameObject());
    Touchable* glimpse = AddTouchable("glimpse", Touchable::TouchableType::Normal, bed->gameObject());
    Touchable* rope = AddTouchable(BedView::ROPE, Touchable::TouchableType::Pickable, bed->gameObject());
    for (Touchable* t : {pillow1, pillow2, glimpse})
        t->Enable(false, true);
    bed->pillow1 = pillow1;
    bed->pillow2 = pillow2;
    bed->glimpse = glimpse;
    bed->rope = rope;
    // The values rise, fall back and rise again, so the pillow is checked for a blanket pushed
    // back as well as one drawn off. The scale is a straight mix: at 0.6 it lies six tenths of the
    // way from the full to the drawn scale.
    for (float drawn : {0.1f, 0.2f, 0.05f, 0.6f}) {
        blanket->progress = drawn;
        blanket->SetPositionFromProgress(true);
        Run(1 / 60.0);
        EXPECT_EQ(pillow1->isEnabled, drawn >= BedView::BLANKET_SHOWS) << drawn;
        EXPECT_NEAR(bed->blanket->transform()->localScale().y,
                    glm::mix(BedView::BLANKET_FULL_SCALE, BedView::BLANKET_DRAWN_SCALE, drawn), 1e-6)
            << drawn;
    }
    Tap(bed, pillow1);
    EXPECT_TRUE(pillow2->isEnabled);
    // Back at 0 an untouched first pillow would be covered again; the tap above has taken it out
    // of the blanket's control.
    blanket->progress = 0;
    blanket->SetPositionFromProgress(true);
    Run(1 / 60.0);
    EXPECT_TRUE(pillow1->isEnabled) << "a lifted pillow no longer follows the blanket";
    Tap(bed, pillow2);
    EXPECT_TRUE(glimpse->isEnabled);
    // Taking the rope ends the use of the blanket, so its slider is switched off for good measure
    // of the whole chain: blanket, first pillow, second pillow, glimpse, rope.
    Tap(bed, rope);
    EXPECT_FALSE(blanket->isEnabled);
}

TEST_F(Level5ViewsTest, ThePaintingSlidAsideLetsTheSafeBeTouched) {
    auto* view = AddView<PaintingView>("Painting");
    Slider* painting = AddSlider("painting", view->gameObject());
    Touchable* safe = AddTouchable("safeTouch", Touchable::TouchableType::OpenView);
    safe->Enable(false, true);
    view->painting = painting;
    view->safeTouch = safe;
    // No event is sent, so the view must notice the progress by itself within a frame. 0.98 is
    // still too little and 0.99 is enough, which also allows for a slide that stops just short of
    // 1.
    painting->progress = 0.98f;
    Run(1 / 60.0);
    EXPECT_FALSE(safe->isEnabled);
    painting->progress = 0.99f;
    Run(1 / 60.0);
    EXPECT_TRUE(safe->isEnabled);
    EXPECT_FALSE(painting->isEnabled);
}

TEST_F(Level5ViewsTest, ThePapersComeOffInTurn) {
    auto* papers = AddView<PapersView>("Papers");
    Slider* first = AddSlider(PapersView::PAPER1, papers->gameObject());
    Slider* second = AddSlider(PapersView::PAPER2, papers->gameObject());
    // The second paper starts locked, so its being enabled later can only come from the first one
    // being off.
    second->Enable(false, true);
    papers->paper1 = first;
    papers->paper2 = second;
    // A snap alone is not enough: at 0.5 the paper has come to rest but still covers the next one.
    Snap(papers, first, 0.5f);
    EXPECT_FALSE(second->isEnabled) << "half off frees nothing";
    Snap(papers, first, 1);
    EXPECT_FALSE(first->isEnabled);
    EXPECT_TRUE(second->isEnabled);
    Snap(papers, second, 1);
    EXPECT_FALSE(second->isEnabled);
    // The last paper has nothing below it to free, but its hint has to go along with its touch.
    EXPECT_FALSE(second->hintEnabled);
}

TEST_F(Level5ViewsTest, TheKeyGoesInTurnsAndTheDrawerFreesTheHooks) {
    auto* drawerView = AddView<DrawerView>("Drawer");
    Touchable* keyIn =
        AddTouchable(DrawerView::KEY_USED, Touchable::TouchableType::Normal, drawerView->gameObject());
    // The key in the lock starts disabled, as it may be turned only after it has been put in.
    keyIn->Enable(false, true);
    Touchable* hooks = AddTouchable(Level5::HOOKS_PICKUP_TARGET, Touchable::TouchableType::Pickable);
    hooks->Enable(false, true);
    drawerView->key = keyIn;
    drawerView->hooks = hooks;
    drawerView->drawer = Child(root, "Drawer");
    Tap(drawerView, AddTouchable(DrawerView::KEY_TARGET, Touchable::TouchableType::UseTarget));
    // The two checks, at 0.4 and 1.3 seconds, bracket the key's movement: it must not answer while
    // it is still going in.
    Run(0.4);
    EXPECT_FALSE(keyIn->isEnabled);
    Run(0.9);
    EXPECT_TRUE(keyIn->isEnabled);
    EXPECT_NEAR(keyIn->transform()->localPosition().y, DrawerView::KEY_IN_Y, 1e-4);
    Tap(drawerView, keyIn);
    // The same pattern for the drawer: after 1 second the hooks are still locked, and after 1.5
    // the drawer is out and they can be taken.
    Run(1);
    EXPECT_FALSE(hooks->isEnabled) << "the drawer is still sliding";
    Run(0.5);
    EXPECT_TRUE(hooks->isEnabled);
    EXPECT_NEAR(drawerView->drawer->transform()->localPosition().y, DrawerView::DRAWER_OUT_Y, 1e-4);
}

} // namespace
