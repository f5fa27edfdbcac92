// A language's font preset changes what a text looks like on screen, and a preset face keeps
// the style the text was designed in.  Renders offscreen (SDL's offscreen driver, EGL).
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/draw/DrawList.h"
#include "engine/mesh/MeshRegistry.h"
#include "engine/render/Screen.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawItems.h"
#include "game/text/Language.h"
#include "tests/support/Offscreen.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
// Pictures land here as Designed.png, English.png and German.png, named by the render lambda
// below.
const fs::path kOutput = TM_BINARY_DIR "/test-output/text";
constexpr glm::ivec2 kSize{640, 240};

// The third value of a font preset is added to the text's size, and the third value of a language
// set picks the preset: German takes preset 1, so a 48 text becomes 48 + 6 = 54. The font lists
// run normal then bold, in the same order as the default fonts, which is how a bold text finds its
// bold face.
LanguageSettings TwoPresets() {
    LanguageSettings settings;
    settings.defaultFonts = {"NotoSansNormal", "NotoSansBold"};
    settings.fontPresets = {{"Latin", {"NotoSans-Regular", "NotoSans-Bold"}, 0},
                            {"Wide", {"DejaVuSans", "DejaVuSans-Bold"}, 6}};
    settings.languageSets = {{"Latin", {"English"}, 0}, {"Wide", {"German"}, 1}};
    return settings;
}

TEST(FontPresetRenderTest, ATextUnderTwoPresetsLooksDifferentAndKeepsItsBoldFace) {
    engine::Resources::SetRoots({TM_SOURCE_DIR "/assets"});
    std::string error;
    engine::MeshRegistry meshes;
    // Only a context that can't be created skips the test; a target that opens but isn't ready
    // fails it.
    auto target = offscreen::Target::Open(kSize, meshes, &error);
    if (!target)
        GTEST_SKIP() << "no GL context can be created here: " << error;
    ASSERT_TRUE(target->ready()) << target->error();
    engine::Screen::SetSize(kSize.x, kSize.y);
    fs::create_directories(kOutput);

    // language empty: the text as designed, not localised.
    const auto render = [&](const std::string& language) {
        // A fresh engine for each render keeps the previous label out of the picture.
        engine::Engine engine;
        engine::ConnectEngineServices(engine);
        engine::GameObject* root =
            engine::GameObject::Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
        // The reference resolution equals the screen size set above, so the canvas has no scaling
        // to do and the sizes compared are the sizes drawn.
        root->AddComponent<engine::Canvas>()->referenceResolution = {kSize.x, kSize.y};
        engine::GameObject* label =
            engine::GameObject::Create("Label", root->transform(), std::make_unique<engine::RectTransform>());
        // Anchors at opposite corners stretch the label over the canvas, which gives the centred
        // text the full width.
        static_cast<engine::RectTransform*>(label->transform())->SetAnchors({0, 0}, {1, 1});
        auto* text = label->AddComponent<engine::Text>();
        text->text = "Weiter zum Ausgang";
        text->font = "NotoSans";
        text->fontStyle = engine::Text::FontStyle::Bold;
        text->fontSize = 48;
        text->color = {0, 0, 0, 1};
        text->alignment = engine::TextAnchor::MiddleCenter;
        if (!language.empty()) {
            Language::Init(TwoPresets(), language);
            Language::SetFont(text);
            Language::SetFont(text); // localised again: no second swap or size change
        }
        // One frame runs before the draw items are gathered, so the engine has updated the scene
        // they come from.
        engine.Step(1 / 60.f);
        engine::draw::DrawList list;
        list.camera.clearColour = {1, 1, 1, 1};
        engine::AppendUiDrawItems(engine, list.ui);
        const offscreen::Picture picture =
            target->Shoot(list, kOutput / ((language.empty() ? "Designed" : language) + ".png"));
        return std::make_pair(picture.rgba, std::make_pair(text->font, text->fontSize));
    };
    // Rendered first, before this test has set up any language.
    const auto designed = render("");
    const auto english = render("English");
    const auto german = render("German");
    EXPECT_EQ(english.second, std::make_pair(std::string("NotoSans-Bold"), 48));
    // A bonus applied by both SetFont calls would give 60.
    EXPECT_EQ(german.second, std::make_pair(std::string("DejaVuSans-Bold"), 54));
    // Two empty pictures would compare equal, so this has to hold before the next check means
    // anything.
    ASSERT_FALSE(designed.first.empty());
    // Equality is pixel for pixel: a preset face emboldened a second time would fail here.
    EXPECT_EQ(english.first, designed.first) << "the preset's bold face draws as the designed bold";
    EXPECT_NE(german.first, english.first) << "another preset, another look";
}

} // namespace
