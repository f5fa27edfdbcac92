// Renders the more-games window with 3 and with 32 games, at the HD reference and a 19.5:9 phone,
// to PNGs under test-output/promo for looking at; checks that the entries drew their pictures.
#include "engine/draw/DrawList.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/mesh/MeshRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrawItems.h"
#include "game/core/ScaleManager.h"
#include "game/core/Settings.h"
#include "game/promo/MoreGamesWindow.h"
#include "game/promo/Promo.h"
#include "game/promo/PromoItem.h"
#include "game/text/Language.h"
#include "tests/game/ui/WindowFixture.h"

#include <stb_image.h>

namespace windows_test {
namespace {

const fs::path kOutput = TM_BINARY_DIR "/test-output/promo";
constexpr glm::ivec2 kSizes[] = {{1920, 1080}, {2340, 1080}};
const char* const kPictures[] = {"Promo/LanternIsles", "Promo/ClockworkGarden", "Promo/PaperComet"};

// The share of the list's middle strip that is neither the panel's paper nor the backdrop: the
// entries' pictures.
float PictureShare(const fs::path& path) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 3);
    if (!data)
        return 0;
    int picture = 0, all = 0;
    for (int y = h * 3 / 10; y < h * 7 / 10; ++y)
        for (int x = w * 3 / 10; x < w / 2; ++x, ++all) {
            const unsigned char* p = data + (static_cast<size_t>(y) * w + x) * 3;
            picture += p[0] < 200 || p[2] < 150;
        }
    stbi_image_free(data);
    return static_cast<float>(picture) / static_cast<float>(all);
}

TEST(MoreGamesWindowRenderTest, TheListDrawsEveryShapeWithFewAndManyGames) {
    RegisterComponentsOnce();
    engine::Resources::SetRoots({TM_SOURCE_DIR "/assets", TM_BINARY_DIR "/assets"});
    Settings::Init();
    Language::Load("English");
    fs::create_directories(kOutput);
    for (const glm::ivec2 size : kSizes) {
        std::string error;
        auto window = engine::gfx::Window::Open(
            {.title = "more games", .size = size, .offscreen = true, .frameRateCap = 0}, error);
        if (!window)
            GTEST_SKIP() << "no GL context can be created here: " << error;
        engine::MeshRegistry meshes;
        auto renderer =
            engine::gfx::Renderer::Create({TM_BINARY_DIR "/assets", window->flavour()}, meshes, error);
        ASSERT_TRUE(renderer) << error;
        engine::Screen::SetSize(size.x, size.y);
        ScaleManager::Init();
        struct Shot {
            int count;
            bool atTheEnd;
        };
        for (const Shot shot : {Shot{3, false}, Shot{32, false}, Shot{32, true}}) {
            const int count = shot.count;
            const std::string name = "MoreGames-" + std::to_string(count) + (shot.atTheEnd ? "-end-" : "-") +
                                     std::to_string(size.x) + "x" + std::to_string(size.y);
            SCOPED_TRACE(name);
            engine::Engine engine;
            engine::Canvas* canvas = MakeCanvas();
            engine::GameObject* windows = engine::SceneLoader::Instantiate("ui/Windows", canvas->transform());
            ASSERT_NE(windows, nullptr);
            WindowManager* manager = windows->GetComponent<WindowManager>();
            manager->Init();
            // A store host the play buttons may open, so that they show as live.
            Promo* promo = engine::GameObject::Create("Promo")->AddComponent<Promo>();
            promo->storeHosts = {"play.example.org"};
            promo->Init();
            std::vector<PromoGame> games;
            for (int i = 0; i < count; ++i)
                games.push_back({.id = i,
                                 .name = "Game number " + std::to_string(i + 1),
                                 .sprite = kPictures[i % 3],
                                 .googlePlayUrl = "https://play.example.org/game" + std::to_string(i)});
            auto* moreGames = dynamic_cast<MoreGamesWindow*>(manager->moreGames.get());
            moreGames->BuildList(games);
            ASSERT_TRUE(moreGames->Entry(0)->playNow->interactable);
            manager->ShowWindow(WindowManager::WindowType::MORE, false);
            for (int frame = 0; frame < 90; ++frame)
                engine.Step(1 / 60.f);
            if (shot.atTheEnd) {
                moreGames->gameObject()
                    ->GetComponentInChildren<engine::ScrollRect>(true)
                    ->SetVerticalNormalizedPosition(0);
                engine.Step(1 / 60.f);
            }

            engine::draw::DrawList list;
            list.camera.clearColour = {0.749f, 0.890f, 0.918f, 1};
            engine::AppendUiDrawItems(engine, list.ui);
            renderer->Render(list, window->drawableSize());
            const fs::path path = kOutput / (name + ".png");
            ASSERT_TRUE(renderer->Screenshot(path));
            EXPECT_GT(PictureShare(path), 0.3f) << "the entries' pictures fill the list";
        }
    }
}

} // namespace
} // namespace windows_test
