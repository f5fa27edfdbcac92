/*
 * Pins down how anchors, pivot, size delta and anchored position turn into screen pixels, with
 * exact expected rectangles. Rects start at their bottom-left corner with y growing upwards, and
 * the canvas scale multiplies offsets and sizes given in units. Apart from the screen resize, the
 * tests read worldRect straight after a setter, without Refresh, so the geometry must be up to
 * date on every read.
 */
#include "UiFixture.h"

namespace engine::testing {
namespace {

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheElementOnScreenForEveryScreenAndReference) {
    struct Case {
        Vec2 screen, reference;
        float match;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected; // screen pixels
    };
    // Second row traced: the scale is 960 / 1920 = 0.5, so the inset becomes (-5, -10) px and the
    // pivot lands at (955, 530); a 100×50 px box hanging from its top-right corner starts at (855,
    // 480).
    const Case cases[] = {
        // Centred 200×100 box at 1:1.
        {{1920, 1080},
         {1920, 1080},
         0,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {860, 490, 200, 100}},
        // Top-right corner box, pivot at its own top-right, inset by (-10, -20) units, half-size screen.
        {{960, 540}, {1920, 1080}, 0, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}, {855, 480, 100, 50}},
        // Bottom-left pivot box on a 4:3 screen matched by height (scale 1.0667 from 1080 to 1152 px).
        {{1536, 1152}, {1920, 1080}, 1, {0, 0}, {0, 0}, {0, 0}, {30, 40}, {150, 75}, {32, 42.6667f, 160, 80}},
        // Stretched horizontally with 20-unit margins, a 60-unit strip along the bottom.
        {{1280, 720}, {1280, 720}, 0.5f, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 60}, {20, 10, 1240, 60}},
        // Full stretch inside a 2× scaled canvas: covers the screen.
        {{3840, 2160}, {1920, 1080}, 0, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 3840, 2160}},
    };
    for (const Case& c : cases) {
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        Canvas* canvas = MakeCanvas("Canvas", 0, c.reference, c.match);
        GameObject* go = GameObject::Create("Box", canvas->transform(), std::make_unique<RectTransform>());
        RectTransform* r = Rt(go);
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(r->worldRect(), c.expected, "screen " + std::to_string(c.screen.x));
        const Rect e = c.expected;
        const Vec3 pivotOnScreen = r->position();
        EXPECT_NEAR(pivotOnScreen.x, e.x + e.width * c.pivot.x, 1e-3) << "position is the pivot in pixels";
        EXPECT_NEAR(pivotOnScreen.y, e.y + e.height * c.pivot.y, 1e-3);
        // Destruction is deferred, so the queue is run here to clear this canvas before the next
        // case resizes the screen.
        Destroy(canvas->gameObject());
        engine.RunDeferredDestroys();
    }
}

// Anchored position stays in units while the pixels change: the box reaches 100 units in from the
// corner, which is 100 px at scale 1 and 66.67 px at scale 2/3.
TEST_F(RectTransformTest, ScreenResizeMovesElementsWithTheirAnchors) {
    Canvas* canvas = MakeCanvas("Canvas", 0, {1920, 1080}, 0);
    RectTransform* topRight = Rt(MakeElement("TR", canvas->transform(), {-50, -50}, {100, 100}, {1, 1}));
    ExpectRect(topRight->worldRect(), {1820, 980, 100, 100});
    Screen::SetSize(1280, 1080); // narrower: scale 2/3, canvas 1920×1620 units
    Refresh();
    EXPECT_EQ(topRight->anchoredPosition(), Vec2(-50, -50));
    ExpectRect(topRight->worldRect(), {1280 - 100 * 2 / 3.f, 1080 - 100 * 2 / 3.f, 200 / 3.f, 200 / 3.f});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPositionToo) {
    Canvas* canvas = MakeCanvas();
    // Anchored at the canvas's bottom-left corner at scale 1, so anchored position and screen
    // position are the same numbers.
    RectTransform* r = Rt(MakeElement("A", canvas->transform(), {10, 20}, {100, 100}, {0, 0}));
    r->SetPosition(Vec3(500, 400, 0)); // what a position tween does
    EXPECT_EQ(r->anchoredPosition(), Vec2(500, 400));
    r->SetLocalPosition(r->localPosition() + Vec3(0, 30, 0));
    EXPECT_EQ(r->anchoredPosition(), Vec2(500, 430));
    ExpectRect(r->worldRect(), {450, 380, 100, 100});
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentChangesSizeOrPivot) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = Rt(MakeElement("Panel", canvas->transform(), {0, 0}, {400, 200}));
    RectTransform* corner = Rt(MakeElement("Corner", panel, {0, 0}, {20, 20}, {1, 0}, {1, 0}));
    RectTransform* fill = Rt(MakeElement("Fill", panel, {0, 0}, {-10, -10}, {0, 0}));
    fill->SetAnchors(Vec2(0), Vec2(1));
    ExpectRect(corner->worldRect(), {1140, 440, 20, 20});
    // Panel grows about its centre pivot to x 660..1260, y 390..690. Corner stays on the
    // bottom-right anchor, and Fill stays 10 units smaller than the panel, 5 on each side.
    panel->SetSizeDelta(Vec2(600, 300));
    ExpectRect(corner->worldRect(), {1240, 390, 20, 20});
    ExpectRect(fill->worldRect(), {665, 395, 590, 290});
    panel->SetPivot(Vec2(0, 0)); // the panel's rect now starts at its pivot
    ExpectRect(panel->worldRect(), {960, 540, 600, 300});
    ExpectRect(corner->worldRect(), {1540, 540, 20, 20});
    // The anchors span the panel's 600 units, so a width of 100 is stored as a size delta of 100 -
    // 600 = -500.
    fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(fill->size().x, 100, 1e-4);
    EXPECT_NEAR(fill->sizeDelta().x, -500, 1e-4);
    fill->SetOffsetMin(Vec2(10, 20)); // insets from the panel's edges
    fill->SetOffsetMax(Vec2(-30, -40));
    ExpectRect(fill->worldRect(), {970, 560, 560, 240});
}

TEST_F(RectTransformTest, ReparentingKeepsTheScreenPlaceAndRotatedScaledHitTestsAreExact) {
    Canvas* canvas = MakeCanvas();
    RectTransform* a = Rt(MakeElement("A", canvas->transform(), {-300, 0}, {200, 200}));
    RectTransform* b = Rt(MakeElement("B", canvas->transform(), {300, 0}, {100, 40}));
    const Rect before = b->worldRect();
    b->SetParent(a);
    ExpectRect(b->worldRect(), before);
    // B's centre is at x 1260 and A's at x 660; with B anchored to A's middle, the kept place
    // reads as 600.
    EXPECT_EQ(b->anchoredPosition(), Vec2(600, 0));

    b->SetLocalEulerAngles(Vec3(0, 0, 90)); // now 40 wide and 100 tall on screen
    const Vec3 c = b->position();
    // These offsets tell the rotated box (±20, ±50) from the unrotated one (±50, ±20): each point
    // lies in just one of them.
    EXPECT_TRUE(b->ContainsScreenPoint(Vec2(c.x + 15, c.y + 45)));
    EXPECT_FALSE(b->ContainsScreenPoint(Vec2(c.x + 45, c.y + 15)));
    EXPECT_NEAR(b->screenPlacement().rotationDegrees, 90, 1e-3);
    b->SetLocalScale(Vec3(0, 0, 1));
    EXPECT_FALSE(b->ContainsScreenPoint(Vec2(c))) << "a zero-scaled element is not hit";
}

} // namespace
} // namespace engine::testing
