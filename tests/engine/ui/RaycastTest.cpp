/*
 * Checks which UI graphic the event system reports under a screen point. Each test builds a small
 * tree with the fixture's helpers, calls Refresh once, then flips switches on live objects and
 * asks again without another Refresh, so hit testing has to read the current state. Hits are
 * compared by object name, which makes names the identity within a test.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

class RaycastTest : public UiFixture {
protected:
    Graphic* HitAt(Vec2 p) { return engine.Service<EventSystem>().Raycast(p); }
    static const std::string& NameOf(Graphic* g) {
        // Returned by reference, so the null case needs a string that outlives the call.
        static const std::string none = "(none)";
        return g ? g->gameObject()->name() : none;
    }
    std::string Hit(Vec2 p) { return NameOf(HitAt(p)); }
};

// The default canvas maps one unit to one pixel with its middle at (960, 540). Panel therefore
// covers x 760..1160 and y 340..740, Child x 910..1010, Later x 1060..1160 and Popup x 760..860.
TEST_F(RaycastTest, PicksTheTopmostTargetByCanvasOrderThenHierarchy) {
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 1);
    MakeImage("Panel", back->transform(), {0, 0}, {400, 400});
    Image* child = MakeImage("Child", Rt(back->gameObject())->Find("Panel"), {0, 0}, {100, 100});
    MakeImage("Later", back->transform(), {150, 0}, {100, 100});
    MakeImage("Popup", front->transform(), {-150, 0}, {100, 100});
    Refresh();
    const Vec2 centre(960, 540);
    EXPECT_EQ(Hit(centre), "Child") << "children are over their parent";
    EXPECT_EQ(Hit(centre + Vec2(150, 0)), "Later") << "later siblings are over earlier ones";
    EXPECT_EQ(Hit(centre + Vec2(-150, 0)), "Popup") << "a higher canvas is over a lower one";
    EXPECT_EQ(Hit(centre + Vec2(-180, 180)), "Panel");
    EXPECT_EQ(Hit(centre + Vec2(500, 0)), "(none)");

    // Each way of switching Child off is undone before the next one, so every result has a single
    // cause.
    child->raycastTarget = false;
    EXPECT_EQ(Hit(centre), "Panel");
    child->raycastTarget = true;
    child->SetEnabled(false);
    EXPECT_EQ(Hit(centre), "Panel");
    child->SetEnabled(true);
    child->gameObject()->SetActive(false);
    EXPECT_EQ(Hit(centre), "Panel");
    auto* nested = Rt(back->gameObject())->Find("Panel")->gameObject()->AddComponent<Canvas>();
    nested->SetEnabled(false);
    EXPECT_EQ(Hit(centre + Vec2(-180, 180)), "(none)") << "a disabled nested canvas hides its subtree";
    nested->SetEnabled(true);
    EXPECT_EQ(Hit(centre + Vec2(-180, 180)), "Panel");
    front->SetEnabled(false);
    EXPECT_EQ(Hit(centre + Vec2(-150, 0)), "Panel") << "a hidden canvas catches nothing";
    EXPECT_FALSE(engine.Service<EventSystem>().IsPointerOverUIObject(centre + Vec2(500, 0)));
}

TEST_F(RaycastTest, MasksClipHitTestingToTheirRect) {
    Canvas* canvas = MakeCanvas();
    GameObject* viewport = MakeElement("Viewport", canvas->transform(), {0, 0}, {200, 100});
    viewport->AddComponent<RectMask2D>();
    // List is only 10×10 and Row spills far out of it, so an ordinary parent must not clip; the
    // mask two levels up does. Viewport ends at y 590 and Row at y 740, with 700 in between.
    GameObject* list = MakeElement("List", viewport->transform(), {0, 0}, {10, 10});
    MakeImage("Row", list->transform(), {0, 0}, {180, 400});
    Refresh();
    EXPECT_EQ(Hit({960, 560}), "Row");
    EXPECT_EQ(Hit({960, 700}), "(none)") << "the part of the row outside the viewport is not hit";
    viewport->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(Hit({960, 700}), "Row");
}

TEST_F(RaycastTest, CanvasGroupWithoutBlockingLetsThePressThroughToWhatIsBehind) {
    Canvas* canvas = MakeCanvas();
    MakeImage("Behind", canvas->transform(), {0, 0}, {400, 400});
    GameObject* overlay = MakeElement("Overlay", canvas->transform(), {0, 0}, {400, 400});
    auto* group = overlay->AddComponent<CanvasGroup>();
    Image* label = MakeImage("Label", overlay->transform(), {0, 0}, {100, 100});
    Refresh();
    EXPECT_EQ(Hit({960, 540}), "Label");
    group->blocksRaycasts = false;
    EXPECT_EQ(Hit({960, 540}), "Behind");
    group->blocksRaycasts = true;
    group->alpha = 0;
    EXPECT_EQ(Hit({960, 540}), "Label") << "a transparent group still blocks";
    // The label's own group cuts it off from the overlay's settings, so making the overlay
    // non-blocking no longer reaches it.
    label->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    group->blocksRaycasts = false;
    EXPECT_EQ(Hit({960, 540}), "Label") << "a group ignoring its parents blocks again";
}

} // namespace
} // namespace engine::testing
