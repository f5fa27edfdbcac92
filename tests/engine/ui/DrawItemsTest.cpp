/*
 * Checks the draw lists made from a UI tree: which items appear, in what order, and with which
 * rectangles, clips and colours. Each test builds canvases and elements with the fixture's
 * helpers, or loads them from scene JSON, then walks the tree and compares the items with values
 * worked out by hand. Screen canvases give items in pixels through AppendUiDrawItems; world
 * canvases come separately from AppendWorldCanvases, with items in canvas units and a matrix.
 * Tests change components between walks to see that the next list follows.
 */
#include "UiFixture.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiDrawItems.h"

namespace engine::testing {
namespace {

class DrawItemsTest : public UiFixture {
protected:
    // The walk appends to the vector it is given, so each call starts with an empty one and
    // returns the whole current list.
    std::vector<draw::UiItem> Draw() {
        std::vector<draw::UiItem> items;
        AppendUiDrawItems(engine, items);
        return items;
    }
    static Rect R(const draw::ScreenRect& r) { return {r.x, r.y, r.width, r.height}; }
};

TEST_F(DrawItemsTest, ItemsComeBackToFrontWithGroupAlphaAndMaskClips) {
    Canvas* top = MakeCanvas("Top", 1);
    // Created after Top but with the lower sort order, so its items coming first proves that
    // sortOrder decides and not creation order.
    Canvas* bottom = MakeCanvas("Bottom", 0);
    Image* frame = MakeImage("Frame", bottom->transform(), {0, 0}, {400, 200});
    frame->sprite = "UI/Frame";
    frame->color = {1, 0, 0, 0.5f};
    frame->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    frame->gameObject()->AddComponent<Mask>();
    // At 600 units the label is wider than its 400-unit parent, so the clip expected below is the
    // frame's rectangle and not the label's own.
    auto* label = MakeElement("Label", frame->transform(), {0, 0}, {600, 50})->AddComponent<Text>();
    label->text = "Hallo";
    label->fontSize = 20;
    label->alignment = TextAnchor::MiddleRight;
    auto* photo = MakeElement("Photo", top->transform(), {0, 0}, {10, 10})->AddComponent<RawImage>();
    photo->texture = "Promo/a";
    photo->uvRect = {0.5f, 0, 0.5f, 1};
    Image* invisible = MakeImage("Invisible", bottom->transform(), {0, 0}, {10, 10});
    // Fully transparent, so it must yield no item: four graphics are made and three items are
    // expected.
    invisible->color.w = 0;

    const auto items = Draw();
    ASSERT_EQ(items.size(), 3u);
    const auto& image = std::get<draw::UiImage>(items[0]);
    EXPECT_EQ(image.texture, "UI/Frame");
    // The image's own alpha of 0.5 times the group's 0.5 gives 0.25. The label under the same
    // group ends at 0.5.
    EXPECT_EQ(image.colour, Vec4(1, 0, 0, 0.25f));
    EXPECT_FALSE(image.clipped) << "a mask does not clip its own picture";
    // At 1920x1080 one unit is one pixel: 400x200 centred on (960, 540) starts at (960 - 200, 540
    // - 100).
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

    // The frame's own image drops out of the list, which moves the label's text up to index 0.
    frame->gameObject()->GetComponent<Mask>()->showMaskGraphic = false;
    EXPECT_TRUE(std::holds_alternative<draw::UiText>(Draw()[0])) << "a hidden mask graphic still clips";
}

TEST_F(DrawItemsTest, ScaleAndImageTypesShapeTheItems) {
    // The canvas scales by width, so 960 / 1920 = 0.5 applies to every size below, and the
    // screen's centre is (480, 270). The fixture's destructor puts the screen size back.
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
    EXPECT_FLOAT_EQ(std::get<draw::UiText>(items[0]).sizePx, 15);
    const auto& filled = std::get<draw::UiImage>(items[1]);
    EXPECT_TRUE(filled.clipped);
    // The bar covers 200x10 pixels from x = 380 to 580. A quarter filled from the far end leaves
    // the last 50 pixels, from 530. The fill shows as a clip on the item.
    ExpectRect(R(filled.clip), {530, 265, 50, 10});
    // The square box is 200x200 pixels, and a 2:1 picture fits in it as 200x100, centred, so y
    // moves from 170 to 220.
    ExpectRect(R(std::get<draw::UiImage>(items[2]).rect), {380, 220, 200, 100});
    const auto& sliced = std::get<draw::UiImage>(items[3]);
    // The border stays in the sprite's own units, and the canvas scale travels beside it in
    // sliceScale.
    EXPECT_EQ(sliced.slice, Vec4(8));
    EXPECT_FLOAT_EQ(sliced.sliceScale, 0.5f);
    // The 10x10 box was replaced by the sprite's 64x32, which is 32x16 pixels at half scale.
    ExpectRect(R(std::get<draw::UiImage>(items[4]).rect), {464, 262, 32, 16});

    bar->fillAmount = 0;
    EXPECT_EQ(Draw().size(), 4u);
}

TEST_F(DrawItemsTest, ComponentsRemovedAndAddedAreSeenByTheNextWalk) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage("A", canvas->transform(), {0, 0}, {10, 10});
    EXPECT_EQ(Draw().size(), 1u);
    Destroy(image);
    Step();
    EXPECT_TRUE(Draw().empty());
    Step();
    // Only the image was destroyed; its object A is still there and takes a new component. No Step
    // comes before the next Draw, so the walk has to notice the addition by itself.
    auto* text = canvas->transform()->Find("A")->gameObject()->AddComponent<Text>();
    text->text = "t";
    const auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<draw::UiText>(items[0]));
}

TEST_F(DrawItemsTest, AWorldCanvasKeepsItsPlaceAndSizeAndDrawsInItsOwnPlane) {
    RegisterUiComponents();
    std::string error;
    ASSERT_TRUE(SceneLoader::LoadSceneJson(SceneLoader::Parse(R"({ "objects": [
      { "name": "Device", "transform": { "position": [2, 1, 3], "euler": [0, 90, 0] },
        "children": [
          { "name": "Display", "transform": { "position": [0, 0.5, 0], "scale": [0.01, 0.01, 0.01] },
            "rect": { "sizeDelta": [200, 100] },
            "components": [ { "type": "Canvas", "renderMode": "WorldSpace", "sortOrder": 2 } ],
            "children": [
              { "name": "Counter", "rect": { "anchoredPosition": [50, 20], "sizeDelta": [60, 30] },
                "components": [ { "type": "Text", "text": "42", "fontSize": 24 } ] },
              { "name": "Screen", "rect": { "sizeDelta": [200, 100] },
                "components": [ { "type": "Image" } ] } ] } ] } ] })",
                                                              "device.scene.json"),
                                           "device.scene.json", *engine.scenes().activeScene(), &error))
        << error;
    Step();
    GameObject* device = engine.scenes().activeScene()->Find("Device");
    GameObject* go = engine.scenes().activeScene()->Find("Device/Display");

    EXPECT_TRUE(Draw().empty()) << "a world canvas is not drawn over the screen";
    EXPECT_EQ(Rt(go)->sizeDelta(), Vec2(200, 100)) << "nor fitted to it";
    std::vector<draw::WorldCanvasItem> canvases;
    AppendWorldCanvases(engine, canvases);
    ASSERT_EQ(canvases.size(), 1u);
    EXPECT_EQ(canvases[0].sortOrder, 2);
    // 100 canvas units at a scale of 0.01 are one world unit along the device's turned x axis. The
    // canvas origin sits 0.5 above the device at (2, 1.5, 3), so the point must lie exactly 1 away
    // from it.
    const Vec3 corner = Vec3(canvases[0].world * Vec4(100, 0, 0, 1));
    EXPECT_NEAR(glm::distance(corner, device->transform()->TransformPoint({1, 0.5f, 0})), 0, 1e-4f)
        << "a unit is a centimetre, turned with the device";
    EXPECT_NEAR(glm::distance(corner, Vec3(2, 1.5f, 3)), 1, 1e-4f);
    ASSERT_EQ(canvases[0].items.size(), 2u);
    const auto& text = std::get<draw::UiText>(canvases[0].items[0]);
    EXPECT_EQ(text.text, "42");
    EXPECT_FLOAT_EQ(text.sizePx, 24);
    // Canvas units with the origin in the middle and y upwards: a 60x30 box centred on (50, 20)
    // starts at (50 - 30, 20 - 15).
    ExpectRect(R(text.rect), {20, 5, 60, 30});
    ExpectRect(R(std::get<draw::UiImage>(canvases[0].items[1]).rect), {-100, -50, 200, 100});

    device->transform()->SetLocalScale(Vec3(0));
    // AppendWorldCanvases adds to the vector, so the earlier canvas would still be in it without
    // this.
    canvases.clear();
    AppendWorldCanvases(engine, canvases);
    EXPECT_TRUE(canvases.empty()) << "scaled to nothing, it shows nothing";
}

} // namespace
} // namespace engine::testing
