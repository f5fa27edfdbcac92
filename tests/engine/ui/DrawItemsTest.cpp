/*
 * Builds small canvases, flattens them into a list of draw items and checks the order, kind and
 * contents of that list. Each item already carries what it inherits, such as group alpha, the clip
 * of a mask above it and the canvas scale, with its geometry in screen pixels. Graphics that would
 * show nothing yield no item, so the tests check the count before they index into the list.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawItems.h"

namespace engine::testing {
namespace {

class DrawItemsTest : public UiFixture {
protected:
    // Walks the live hierarchy afresh into an empty list, so a second call in a test shows the
    // effect of changes made since the first.
    std::vector<draw::UiItem> Draw() {
        std::vector<draw::UiItem> items;
        AppendUiDrawItems(engine, items);
        return items;
    }
    // Turns the draw module's rectangle into the UI one so that ExpectRect can compare it.
    static Rect R(const draw::ScreenRect& r) { return {r.x, r.y, r.width, r.height}; }
};

TEST_F(DrawItemsTest, ItemsComeBackToFrontWithGroupAlphaAndMaskClips) {
    // Made before the bottom canvas, so the expected order can come only from the sort order and
    // not from creation.
    Canvas* top = MakeCanvas("Top", 1);
    Canvas* bottom = MakeCanvas("Bottom", 0);
    Image* frame = MakeImage("Frame", bottom->transform(), {0, 0}, {400, 200});
    frame->sprite = "UI/Frame";
    frame->color = {1, 0, 0, 0.5f};
    frame->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    frame->gameObject()->AddComponent<Mask>();
    // Wider than the 400 unit mask around it, so part of the label lies outside and the clip
    // matters.
    auto* label = MakeElement("Label", frame->transform(), {0, 0}, {600, 50})->AddComponent<Text>();
    label->text = "Hallo";
    label->fontSize = 20;
    label->alignment = TextAnchor::MiddleRight;
    auto* photo = MakeElement("Photo", top->transform(), {0, 0}, {10, 10})->AddComponent<RawImage>();
    photo->texture = "Promo/a";
    photo->uvRect = {0.5f, 0, 0.5f, 1};
    Image* invisible = MakeImage("Invisible", bottom->transform(), {0, 0}, {10, 10});
    // Fully transparent, so it is missing from the three items expected below.
    invisible->color.w = 0;

    const auto items = Draw();
    ASSERT_EQ(items.size(), 3u);
    const auto& image = std::get<draw::UiImage>(items[0]);
    EXPECT_EQ(image.texture, "UI/Frame");
    // The colour's own alpha times the group's: 0.5 * 0.5 = 0.25. The group reaches the label too,
    // which therefore ends at 0.5.
    EXPECT_EQ(image.colour, Vec4(1, 0, 0, 0.25f));
    EXPECT_FALSE(image.clipped) << "a mask does not clip its own picture";
    // Centred on a 1920x1080 screen: (1920 - 400) / 2 = 760 and (1080 - 200) / 2 = 440. The
    // label's clip is this same rectangle.
    ExpectRect(R(image.rect), {760, 440, 400, 200});
    const auto& text = std::get<draw::UiText>(items[1]);
    EXPECT_EQ(text.text, "Hallo");
    EXPECT_EQ(text.horizontal, draw::HorizontalAlign::Right);
    EXPECT_EQ(text.vertical, draw::VerticalAlign::Middle);
    EXPECT_FLOAT_EQ(text.colour.w, 0.5f);
    EXPECT_TRUE(text.clipped);
    ExpectRect(R(text.clip), {760, 440, 400, 200});
    const auto& raw = std::get<draw::UiRawImage>(items[2]);
    EXPECT_EQ(raw.uvRect, Vec4(0.5f, 0, 0.5f, 1)) << "the higher canvas comes last";

    // The frame's own item disappears, which moves the text to the front of the list.
    frame->gameObject()->GetComponent<Mask>()->showMaskGraphic = false;
    EXPECT_TRUE(std::holds_alternative<draw::UiText>(Draw()[0])) << "a hidden mask graphic still clips";
}

TEST_F(DrawItemsTest, ScaleAndImageTypesShapeTheItems) {
    Screen::SetSize(960, 540); // half scale
    Canvas* canvas = MakeCanvas();
    auto* text = MakeElement("Text", canvas->transform(), {0, 0}, {200, 40})->AddComponent<Text>();
    text->text = "x";
    text->fontSize = 30;
    Image* bar = MakeImage("Bar", canvas->transform(), {0, 0}, {400, 20});
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.25f;
    bar->fillOrigin = Image::FillOrigin::End;
    Image* photo = MakeImage("Photo", canvas->transform(), {0, 0}, {400, 400});
    photo->preserveAspect = true;
    photo->nativeSize = {200, 100};
    Image* panel = MakeImage("Panel", canvas->transform(), {0, 0}, {100, 100});
    panel->type = Image::Type::Sliced;
    panel->spriteBorder = {8, 8, 8, 8};
    Image* icon = MakeImage("Icon", canvas->transform(), {0, 0}, {10, 10});
    icon->SetSprite("Items/Key", {64, 32});
    icon->SetNativeSize();

    const auto items = Draw();
    ASSERT_EQ(items.size(), 5u);
    // Font sizes shrink with the canvas: 30 * 0.5.
    EXPECT_FLOAT_EQ(std::get<draw::UiText>(items[0]).sizePx, 15);
    const auto& filled = std::get<draw::UiImage>(items[1]);
    EXPECT_TRUE(filled.clipped);
    // The bar covers x 380 to 580 in pixels. A quarter of it filled from the far end is the last
    // 50, starting at 530; the fill is done by clipping and not by stretching the picture.
    ExpectRect(R(filled.clip), {530, 265, 50, 10});
    // The box is 200 pixels square, and a 2:1 picture fits into it as 200x100, centred vertically.
    ExpectRect(R(std::get<draw::UiImage>(items[2]).rect), {380, 220, 200, 100});
    const auto& sliced = std::get<draw::UiImage>(items[3]);
    // The border stays in the sprite's own units and the scale travels beside it, so whoever draws
    // the item has to combine the two.
    EXPECT_EQ(sliced.slice, Vec4(8));
    EXPECT_FLOAT_EQ(sliced.sliceScale, 0.5f);
    // SetNativeSize replaces the 10x10 with the sprite's 64x32, which is 32x16 pixels here, still
    // centred on (480, 270).
    ExpectRect(R(std::get<draw::UiImage>(items[4]).rect), {464, 262, 32, 16});

    // An empty bar yields no item at all, not one with an empty clip.
    bar->fillAmount = 0;
    EXPECT_EQ(Draw().size(), 4u);
}

TEST_F(DrawItemsTest, ComponentsRemovedAndAddedAreSeenByTheNextWalk) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("A", canvas->transform(), {0, 0}, {10, 10});
    EXPECT_EQ(Draw().size(), 1u);
    Destroy(image);
    // The removal takes effect during a step. The object itself stays and is found again by name
    // below.
    Step();
    EXPECT_TRUE(Draw().empty());
    Step();
    // A different graphic on the same object, so a walk that remembered the old component would
    // return an image or nothing.
    auto* text = canvas->transform()->Find("A")->gameObject()->AddComponent<Text>();
    text->text = "t";
    const auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<draw::UiText>(items[0]));
}

} // namespace
} // namespace engine::testing
