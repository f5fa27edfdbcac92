#pragma once
// Checks of UI elements in a rendered picture: a text's ink inside its box, a button's picture
// at its centre.  Used with tests/support/Offscreen.h; link engine_ui.

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawItems.h"
#include "tests/support/Offscreen.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace offscreen {

inline std::string PathOf(const engine::Component& c) {
    std::string path = c.gameObject()->name();
    for (const engine::Transform* t = c.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// The part of an element's box left visible by the masks above it.
inline engine::Rect VisibleBox(const engine::Component& element) {
    engine::Rect box = engine::RectTransform::From(element.transform())->worldRect();
    for (const engine::Transform* t = element.transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::RectMask2D>())
            box = box.Intersect(engine::RectTransform::From(t)->worldRect());
    return box;
}

// The pixels inside the text's visible box drawn in the text's own colour: its glyphs' cores.
inline int InkInBox(const Picture& picture, const engine::Text& text) {
    const engine::Rect box = VisibleBox(text);
    const glm::vec3 ink(text.color);
    int count = 0;
    for (float y = box.y; y < box.y + box.height; y += 1)
        for (float x = box.x; x < box.x + box.width; x += 1)
            count += glm::length(picture.At(glm::ivec2(x, y)) - ink) < 0.08f;
    return count;
}

// The mean colour of a square of pixels around a point, half pixels to a side.
inline glm::vec3 MeanAround(const Picture& picture, glm::vec2 at, float half) {
    glm::vec3 sum(0);
    int n = 0;
    for (float y = at.y - half; y <= at.y + half; y += 1)
        for (float x = at.x - half; x <= at.x + half; x += 1, ++n)
            sum += picture.At(glm::ivec2(x, y));
    return sum / static_cast<float>(n);
}

// Every visible, non-empty text under root puts ink in its own box: the frame drawn with the
// texts has more pixels of the text's colour there than the same frame drawn without them.
inline void ExpectTextsInTheirBoxes(const Picture& withTexts, const Picture& withoutTexts,
                                    const engine::GameObject& root) {
    int checked = 0;
    for (const engine::Text* text : root.GetComponentsInChildren<engine::Text>(false)) {
        // Translucent texts (shadows, glows) take their colour from what lies behind them.
        const engine::Rect box = VisibleBox(*text);
        if (text->text.empty() || text->color.w < 0.99f || box.width < 4 || box.height < 4)
            continue;
        EXPECT_GT(InkInBox(withTexts, *text) - InkInBox(withoutTexts, *text), 20)
            << PathOf(*text) << " (\"" << text->text << "\") drew no ink in its box";
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no text under " << root.name();
}

// The graphics other than texts drawn over an image by its children.
inline int PicturesAbove(const engine::Image& image) {
    int count = 0;
    for (const engine::Graphic* g : image.gameObject()->GetComponentsInChildren<engine::Graphic>(false))
        count += g != &image && !dynamic_cast<const engine::Text*>(g);
    return count;
}

// Every active button under root with a picture shows that picture, in its tint, at its centre,
// in a frame drawn without the texts (a label sits on the centre): the mean colour of a few
// pixels there matches the mean of the same share of the picture's centre.
inline void ExpectButtonsShowTheirPictures(const Picture& frame, const engine::GameObject& root) {
    constexpr float kHalf = 6; // pixels on screen
    int checked = 0;
    for (const engine::Button* button : root.GetComponentsInChildren<engine::Button>(false)) {
        const auto* image = button->gameObject()->GetComponent<engine::Image>();
        const auto path = image ? engine::Resources::Resolve(image->sprite, {".png"}) : std::nullopt;
        // A picture of its own on the button (a promoted game's) covers the centre.
        if (!path || !image->enabled() || PicturesAbove(*image) > 0)
            continue;
        const Picture sprite = LoadPng(*path);
        ASSERT_FALSE(sprite.empty()) << *path;
        const engine::Rect box = engine::RectTransform::From(button->transform())->worldRect();
        // Scrolled out of its list's view: masked away.
        if (!VisibleBox(*button).Contains(box.center()))
            continue;
        const glm::vec3 shown = MeanAround(frame, box.center(), kHalf);
        const glm::vec3 expected = MeanAround(sprite, {sprite.width / 2.0f, sprite.height / 2.0f},
                                              kHalf * sprite.width / box.width) *
                                   glm::vec3(image->color);
        EXPECT_LT(glm::length(shown - expected), 0.1f)
            << PathOf(*button) << " shows (" << shown.x << ", " << shown.y << ", " << shown.z
            << ") at its centre, its picture " << image->sprite << " (" << expected.x << ", " << expected.y
            << ", " << expected.z << ")";
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no button with a picture under " << root.name();
}

// Hides (or shows again) every text below root.
inline void ShowTexts(const engine::GameObject& root, bool show) {
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true))
        text->SetEnabled(show);
}

// Draws the engine's UI over a backdrop to <base>.png, and again without root's texts to
// <base>-textless.png (both to look at), and checks root in them: every text puts its ink in its
// box and, when asked, every button shows its picture at its centre.
inline void ExpectUiDrawn(Target& target, engine::Engine& engine, glm::vec4 backdrop,
                          const engine::GameObject& root, const std::filesystem::path& base,
                          bool checkButtons = true) {
    const auto shoot = [&](const std::string& suffix) {
        engine::draw::DrawList list;
        list.camera.clearColour = backdrop;
        engine::AppendUiDrawItems(engine, list.ui);
        return target.Shoot(list, base.string() + suffix + ".png");
    };
    const Picture picture = shoot("");
    ASSERT_FALSE(picture.empty()) << base;
    ShowTexts(root, false);
    const Picture textless = shoot("-textless");
    ShowTexts(root, true);
    ExpectTextsInTheirBoxes(picture, textless, root);
    if (checkButtons)
        ExpectButtonsShowTheirPictures(textless, root);
}

} // namespace offscreen
