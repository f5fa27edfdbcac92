// A language's font preset changes what a text looks like on screen, and a preset face keeps
// the style the text was designed in.  Renders offscreen (SDL's offscreen driver, EGL).
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/draw/DrawList.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/mesh/MeshRegistry.h"
#include "engine/render/Screen.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawItems.h"
#include "game/text/Language.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stb_image.h>

namespace {

namespace fs = std::filesystem;
const fs::path kOutput = TM_BINARY_DIR "/test-output/text";
constexpr glm::ivec2 kSize{640, 240};

LanguageSettings TwoPresets() {
    LanguageSettings settings;
    settings.defaultFonts = {"NotoSansNormal", "NotoSansBold"};
    settings.fontPresets = {{"Latin", {"NotoSans-Regular", "NotoSans-Bold"}, 0},
                            {"Wide", {"DejaVuSans", "DejaVuSans-Bold"}, 6}};
    settings.languageSets = {{"Latin", {"English"}, 0}, {"Wide", {"German"}, 1}};
    return settings;
}

std::vector<unsigned char> Pixels(const fs::path& path) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 3);
    std::vector<unsigned char> pixels(data, data ? data + static_cast<size_t>(w) * h * 3 : data);
    stbi_image_free(data);
    return pixels;
}

TEST(FontPresetRenderTest, ATextUnderTwoPresetsLooksDifferentAndKeepsItsBoldFace) {
    engine::Resources::SetRoots({TM_SOURCE_DIR "/assets"});
    std::string error;
    auto window = engine::gfx::Window::Open(
        {.title = "fonts", .size = kSize, .offscreen = true, .frameRateCap = 0}, error);
    if (!window)
        GTEST_SKIP() << "no GL context can be created here: " << error;
    engine::MeshRegistry meshes;
    auto renderer =
        engine::gfx::Renderer::Create({TM_BINARY_DIR "/assets", window->flavour()}, meshes, error);
    ASSERT_TRUE(renderer) << error;
    engine::Screen::SetSize(kSize.x, kSize.y);
    fs::create_directories(kOutput);

    // language empty: the text as designed, not localised.
    const auto render = [&](const std::string& language) {
        engine::Engine engine;
        engine::ConnectEngineServices(engine);
        engine::GameObject* root =
            engine::GameObject::Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
        root->AddComponent<engine::Canvas>()->referenceResolution = {kSize.x, kSize.y};
        engine::GameObject* label =
            engine::GameObject::Create("Label", root->transform(), std::make_unique<engine::RectTransform>());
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
        engine.Step(1 / 60.f);
        engine::draw::DrawList list;
        list.camera.clearColour = {1, 1, 1, 1};
        engine::AppendUiDrawItems(engine, list.ui);
        renderer->Render(list, window->drawableSize());
        const fs::path path = kOutput / ((language.empty() ? "Designed" : language) + ".png");
        EXPECT_TRUE(renderer->Screenshot(path));
        return std::make_pair(Pixels(path), std::make_pair(text->font, text->fontSize));
    };
    const auto designed = render("");
    const auto english = render("English");
    const auto german = render("German");
    EXPECT_EQ(english.second, std::make_pair(std::string("NotoSans-Bold"), 48));
    EXPECT_EQ(german.second, std::make_pair(std::string("DejaVuSans-Bold"), 54));
    ASSERT_FALSE(designed.first.empty());
    EXPECT_EQ(english.first, designed.first) << "the preset's bold face draws as the designed bold";
    EXPECT_NE(german.first, english.first) << "another preset, another look";
}

} // namespace
