// Renders the more-games window with 3 and with 32 games, at the HD reference and a 19.5:9 phone,
// to PNGs under test-output/promo for looking at; checks that every text puts its ink in its box
// and (drawn without the texts) every button shows its picture at its centre.
#include "engine/mesh/MeshRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ScaleManager.h"
#include "game/core/Settings.h"
#include "game/promo/MoreGamesWindow.h"
#include "game/promo/Promo.h"
#include "game/promo/PromoItem.h"
#include "game/text/Language.h"
#include "tests/game/ui/WindowFixture.h"
#include "tests/support/Offscreen.h"
#include "tests/support/UiPixels.h"

namespace windows_test {
namespace {

// Draws the window once for each pairing of a screen size with a list length and scroll position,
// six pictures in all. Components, resource roots, settings and texts are set up once, before the
// first prefab is loaded. Each size then opens its own GL target and sets the screen and scale
// that the shots at that size share. Every shot builds its window anew, steps the engine and hands
// both to the offscreen helper, which draws and checks them.
const fs::path kOutput = TM_BINARY_DIR "/test-output/promo";
constexpr glm::ivec2 kSizes[] = {{1920, 1080}, {2340, 1080}};
const char* const kPictures[] = {"Promo/LanternIsles", "Promo/ClockworkGarden", "Promo/PaperComet"};

TEST(MoreGamesWindowRenderTest, TheListDrawsEveryShapeWithFewAndManyGames) {
    RegisterComponentsOnce();
    engine::Resources::SetRoots({TM_SOURCE_DIR "/assets", TM_BINARY_DIR "/assets"});
    Settings::Init();
    Language::Load("English");
    fs::create_directories(kOutput);
    for (const glm::ivec2 size : kSizes) {
        std::string error;
        engine::MeshRegistry meshes;
        // The test is skipped where no target can be opened, but a target that opens without being
        // ready fails it. The target is opened on meshes, so meshes is declared first and outlives
        // it.
        auto target = offscreen::Target::Open(size, meshes, &error);
        if (!target)
            GTEST_SKIP() << "no GL context can be created here: " << error;
        ASSERT_TRUE(target->ready()) << target->error();
        engine::Screen::SetSize(size.x, size.y);
        ScaleManager::Init();
        struct Shot {
            int count;
            bool atTheEnd;
        };
        // The long list is shot twice, at its top and at its end, while the short one is shot only
        // as it opens.
        for (const Shot shot : {Shot{3, false}, Shot{32, false}, Shot{32, true}}) {
            const int count = shot.count;
            // The last shot at the first size is named MoreGames-32-end-1920x1080, so no shot
            // overwrites another.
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
            // The three pictures repeat down the list: the game with id 3 is "Game number 4" and
            // shows the first picture again.
            for (int i = 0; i < count; ++i)
                games.push_back({.id = i,
                                 .name = "Game number " + std::to_string(i + 1),
                                 .sprite = kPictures[i % 3],
                                 .googlePlayUrl = "https://play.example.org/game" + std::to_string(i)});
            auto* moreGames = dynamic_cast<MoreGamesWindow*>(manager->moreGames.get());
            moreGames->BuildList(games);
            // The links are on the one host in storeHosts, so the play button must be live before
            // the picture is worth taking.
            ASSERT_TRUE(moreGames->Entry(0)->playNow->interactable);
            manager->ShowWindow(WindowManager::WindowType::MORE, false);
            // 90 frames are 1.5 s, which gives the opened window time to come to rest before it is
            // drawn.
            for (int frame = 0; frame < 90; ++frame)
                engine.Step(1 / 60.f);
            if (shot.atTheEnd) {
                // A vertical position of 0 is the bottom of the list, and one more frame is
                // stepped before drawing so that the move takes effect.
                moreGames->gameObject()
                    ->GetComponentInChildren<engine::ScrollRect>(true)
                    ->SetVerticalNormalizedPosition(0);
                engine.Step(1 / 60.f);
            }

            offscreen::ExpectUiDrawn(*target, engine, {0.749f, 0.890f, 0.918f, 1}, *moreGames->gameObject(),
                                     kOutput / name);
        }
    }
}

} // namespace
} // namespace windows_test
