/*
 * Checks how a canvas turns screen pixels into its own units, first through the scale formula
 * alone and then through live canvases, and in which order the registry lists root canvases. A
 * canvas's size is in canvas units while world rectangles are in screen pixels, so the two differ
 * by the scale factor. Changes to the screen or to canvas fields show after the canvas has been
 * refitted by a step or a refresh.
 */
#include "engine/ui/Canvas.h"

#include "UiFixture.h"

namespace engine::testing {
namespace {

TEST(CanvasScaleFactorTest, BlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        Vec2 screen, reference;
        float match, expected;
    };
    // Halfway the result is the geometric mean of the two ratios: the root of 2 * 1 is 1.414,
    // where a plain average would give 1.5. If neither axis of the reference is usable, the scale
    // falls back to 1.
    const Case cases[] = {
        {{1920, 1080}, {1920, 1080}, 0.5f, 1},
        {{3840, 1080}, {1920, 1080}, 0, 2}, // width ratio 2
        {{3840, 1080}, {1920, 1080}, 1, 1}, // height ratio 1
        {{3840, 1080}, {1920, 1080}, 0.5f, 1.41421356f},
        {{1920, 540}, {960, 1080}, 0.5f, 1}, // ×2 and ×0.5 cancel out halfway
        {{1024, 768}, {1920, 1080}, 0, 0.53333333f},
        {{1024, 768}, {1920, 1080}, 1, 0.71111111f},
        {{1024, 768}, {1920, 1080}, 0.5f, 0.61584028f},
        {{1024, 768}, {1920, 1080}, 7, 0.71111111f}, // match is clamped to 0..1
        {{1024, 768}, {0, 1080}, 0, 0.71111111f},    // an unusable axis has no say
        {{1024, 768}, {0, 0}, 0.5f, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CanvasScaleFactor(c.screen, c.reference, c.match), c.expected, 1e-5)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

using CanvasTest = UiFixture;

TEST_F(CanvasTest, CoversTheScreenInCanvasUnitsAndRefitsWhenTheScreenChanges) {
    Canvas* canvas = MakeCanvas("Canvas", 0, {1280, 720}, 0.5f);
    // At 1920x1080 the ratio is 1.5 on both axes, so the canvas keeps its reference size.
    EXPECT_NEAR(canvas->size().x, 1280, 1e-3);
    EXPECT_NEAR(canvas->size().y, 720, 1e-3);
    ExpectRect(canvas->rectTransform()->worldRect(), {0, 0, 1920, 1080});
    Screen::SetSize(1024, 768);
    Step(); // the canvas refits after LateUpdate
    const float scale = CanvasScaleFactor({1024, 768}, {1280, 720}, 0.5f);
    // The ratios are 0.8 and about 1.067, which blend to about 0.924, giving a width of about 1108
    // units. The world rectangle still equals the screen.
    EXPECT_NEAR(canvas->size().x, 1024 / scale, 1e-2);
    ExpectRect(canvas->rectTransform()->worldRect(), {0, 0, 1024, 768});

    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 2;
    Refresh();
    // In this mode the reference no longer matters: 1024 / 2 = 512.
    EXPECT_NEAR(canvas->size().x, 512, 1e-3);
}

TEST_F(CanvasTest, ACanvasUnderAMovedAndScaledSceneObjectStillCoversTheScreen) {
    GameObject* game = GameObject::Create("Game");
    game->transform()->SetLocalPosition(Vec3(5, -3, 2));
    game->transform()->SetLocalScale(Vec3(0.5f));
    game->transform()->SetLocalEulerAngles(Vec3(0, 30, 0));
    GameObject* ui = GameObject::Create("UI", game->transform(), std::make_unique<RectTransform>());
    auto* canvas = ui->AddComponent<Canvas>();
    canvas->referenceResolution = {960, 540};
    Refresh();
    // The parent's offset, rotation and scale must have no effect on where the canvas lies on the
    // screen.
    ExpectRect(canvas->rectTransform()->worldRect(), {0, 0, 1920, 1080});
    RectTransform* corner = Rt(MakeElement("Corner", ui->transform(), {0, 0}, {10, 10}, {0, 0}, {0, 0}));
    // The scale is 1920 / 960 = 2, so 10 units cover 20 pixels. A child shows that elements inside
    // the canvas are free of the parent's transform as well.
    ExpectRect(corner->worldRect(), {0, 0, 20, 20});
}

TEST_F(CanvasTest, RootsAreOrderedBySortOrderThenHierarchyAndNestedCanvasesAreNotRoots) {
    Canvas* hud = MakeCanvas("Hud", 0);
    Canvas* windows = MakeCanvas("Windows", 5);
    Canvas* hud2 = MakeCanvas("Hud2", 0);
    GameObject* nested = MakeElement("Nested", hud->transform(), {0, 0}, {10, 10});
    nested->AddComponent<Canvas>();
    // The two with sort order 0 keep their hierarchy order, and the nested canvas is left out.
    EXPECT_EQ(engine.Service<CanvasRegistry>().SortedRoots(), (std::vector<Canvas*>{hud, hud2, windows}));
    // Changed with no step in between, so the list has to reflect the current sort order and
    // enabled state when asked.
    windows->sortOrder = -1;
    hud->SetEnabled(false);
    EXPECT_EQ(engine.Service<CanvasRegistry>().SortedRoots(), (std::vector<Canvas*>{windows, hud2}));
}

} // namespace
} // namespace engine::testing
