/*
 * Lays out children of one panel and compares their screen rectangles with sums done by hand. The
 * panel spans x 100 to 500 and y 100 to 700 with y growing upwards, so rows fill downwards from
 * 700. Layout settings are plain fields that take effect at the next refresh, which is why each
 * change is followed by one before anything is measured.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::testing {
namespace {

class LayoutTest : public UiFixture {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        // A 400×600 panel with its lower-left corner at (100, 100) on screen.
        panel = MakeElement("Panel", canvas->transform(), {100, 100}, {400, 600}, {0, 0}, {0, 0});
    }
    // The position given here does not matter for children the group arranges. One that ignores
    // layout stays at the panel's centre.
    RectTransform* AddChild(const std::string& name, Vec2 size) {
        return Rt(MakeElement(name, panel->transform(), {0, 0}, size));
    }
    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment) {
    auto* group = panel->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the preferred size below bears out.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    RectTransform* a = AddChild("A", {100, 50});
    RectTransform* b = AddChild("B", {200, 80});
    // Hidden and ignored children sit between B and C, so a gap or extra spacing left for either
    // would push C down.
    RectTransform* hidden = AddChild("Hidden", {100, 100});
    hidden->gameObject()->SetActive(false);
    RectTransform* ignored = AddChild("Ignored", {100, 100});
    ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    RectTransform* c = AddChild("C", {100, 30});
    Refresh();
    // The panel's top is y = 700; rows start 30 below it.
    ExpectRect(a->worldRect(), {110, 620, 100, 50});
    // A ends at 620; 5 of spacing and 80 of height bring B's lower edge to 535. C follows the same
    // way at 500.
    ExpectRect(b->worldRect(), {110, 535, 200, 80});
    ExpectRect(c->worldRect(), {110, 500, 100, 30});
    // Untouched by the group: 100x100 around the panel's centre at (300, 400).
    ExpectRect(ignored->worldRect(), {250, 350, 100, 100});
    // Width is the widest child plus padding, 200 + 10 + 20. Height is 160 of rows, 10 of spacing
    // and 70 of padding.
    EXPECT_EQ(group->PreferredSize(), Vec2(230, 240));

    group->childAlignment = TextAnchor::MiddleCenter;
    Refresh();
    // Inner area 370×530; the block is 170 tall, so it sits 180 below the inner top.
    ExpectRect(a->worldRect(), {110 + 135, 620 - 180, 100, 50});
    ExpectRect(b->worldRect(), {110 + 85, 535 - 180, 200, 80});

    group->childAlignment = TextAnchor::UpperLeft;
    group->childControlWidth = true;
    group->childControlHeight = true;
    // Without this the rows would share the panel's spare height, and the preferred heights could
    // not be read off the result.
    group->childForceExpandHeight = false;
    c->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 70;
    Refresh();
    // Widths now fill the inner 370. A states no preferred height and keeps its 50, while C takes
    // the 70 from its layout element and reaches down to 460.
    ExpectRect(a->worldRect(), {110, 620, 370, 50});
    ExpectRect(c->worldRect(), {110, 460, 370, 70});
}

TEST_F(LayoutTest, GridFillsRowsByColumnCountFromTheUpperLeft) {
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->padding = {5, 0, 5, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(AddChild("Cell" + std::to_string(i), {10, 10}));
    Refresh();
    for (int i = 0; i < 7; ++i) {
        // Columns step by 100 + 10 from the padded left edge, rows by 50 + 20 from the padded top.
        const float x = 105 + static_cast<float>(i % 3) * 110;
        const float top = 695 - static_cast<float>(i / 3) * 70;
        ExpectRect(cells[static_cast<size_t>(i)]->worldRect(), {x, top - 50, 100, 50},
                   "cell " + std::to_string(i));
    }
    // Three columns with two gaps make 320. Seven cells need three rows, which with two gaps make
    // 190.
    EXPECT_EQ(grid->PreferredSize(), Vec2(5 + 320, 5 + 190));

    grid->constraint = GridLayoutGroup::Constraint::Flexible; // as many columns as fit in the inner 395
    grid->cellSize = {90, 50};
    Refresh();
    // Four columns of 90 with three gaps take 390 of the 395, so the fourth cell stays in the
    // first row and the fifth opens the second.
    ExpectRect(cells[3]->worldRect(), {105 + 300, 645, 90, 50});
    ExpectRect(cells[4]->worldRect(), {105, 575, 90, 50});
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAListWithItsItems) {
    auto* group = panel->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    panel->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // The panel's position stays at (100, 100) but now marks its upper-left corner, so the list
    // hangs down from y = 100.
    Rt(panel)->SetPivot(Vec2(0, 1)); // grows downwards from its top edge
    for (int i = 0; i < 4; ++i)
        AddChild("Row" + std::to_string(i), {400, 100});
    Refresh();
    // Four rows and three gaps: 400 + 30. A fifth row adds 110.
    EXPECT_NEAR(Rt(panel)->size().y, 430, 1e-3);
    AddChild("Row4", {400, 100});
    Refresh();
    EXPECT_NEAR(Rt(panel)->size().y, 540, 1e-3);
    // The last row rests on the panel's new lower edge, 540 below the fixed top.
    ExpectRect(Rt(panel->transform()->Find("Row4")->gameObject())->worldRect(), {100, 100 - 540, 400, 100});
}

} // namespace
} // namespace engine::testing
