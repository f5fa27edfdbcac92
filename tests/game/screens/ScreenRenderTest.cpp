// Renders the start screen, level select, the HUD with an open memory box, the intro card and
// the memories window at three screen shapes to PNGs under test-output/screens, to look at, and
// checks each: every text puts its ink in its box, and (drawn without the texts) every button
// shows its picture at its centre.
#include "ScreenFixture.h"
#include "engine/mesh/MeshRegistry.h"
#include "game/memories/GlimpsesWindow.h"
#include "game/memories/LevelGlimpses.h"
#include "game/ui/LevelSelect.h"
#include "game/ui/LevelUI.h"
#include "game/ui/MainMenu.h"
#include "tests/support/Offscreen.h"
#include "tests/support/UiPixels.h"

#include <functional>

namespace {

namespace fs = std::filesystem;

const fs::path kOutput = TM_BINARY_DIR "/test-output/screens";
// The HD reference, a 4:3 tablet and a 19.5:9 phone.
constexpr glm::ivec2 kSizes[] = {{1920, 1080}, {1024, 768}, {2340, 1080}};
// The sky of the first chapter, standing in for the chapter model behind the screens.
constexpr glm::vec4 kBackdrop{0.749f, 0.890f, 0.918f, 1};

// Every chapter loaded; no 3D anchors.
struct StillChapters : LevelSelectWorld {
    // The answers are fixed, so the level select can run without a chapter model behind it.
    bool IsChapterLoaded(int) const override { return true; }
    void LoadChapter(int) override {}
    void FocusOnLevel(int, int) override {}
    engine::GameObject* LevelAnchor(int, int) const override { return nullptr; }
};

struct Shot {
    const char* name;
    // Builds the screen under the canvas and gives its root.
    std::function<engine::GameObject*(engine::Transform* canvas)> build;
    bool hasButtons = true;
};

const Shot kShots[] = {
    {"StartScreen",
     [](engine::Transform* canvas) {
         auto* menu = engine::SceneLoader::Instantiate("ui/MainMenu", canvas)->GetComponent<MainMenu>();
         menu->Init();
         menu->Show(0);
         return menu->gameObject();
     }},
    {"LevelSelect",
     [](engine::Transform* canvas) {
         Model::memories[9] = Model::memories[11] = 1;
         Model::RecountMemories();
         Model::currentLevel = 4;
         auto* list = engine::SceneLoader::Instantiate("ui/LevelSelect", canvas)->GetComponent<LevelSelect>();
         list->world = std::make_unique<StillChapters>();
         list->Init();
         list->Show(0, false);
         return list->gameObject();
     }},
    {"Hud",
     [](engine::Transform* canvas) {
         auto* hud = engine::SceneLoader::Instantiate("ui/LevelUI", canvas)->GetComponent<LevelUI>();
         hud->Init();
         hud->Show(true);
         hud->levelGlimpses->SetValue(1);
         hud->CollectMemory("4", {500, -300, 0});
         return hud->gameObject();
     }},
    {"IntroCard",
     [](engine::Transform* canvas) {
         auto* hud = engine::SceneLoader::Instantiate("ui/LevelUI", canvas)->GetComponent<LevelUI>();
         hud->Init();
         hud->Hide(true);
         hud->ShowIntro(Language::GetText("intro1"), false, 5);
         return hud->gameObject();
     },
     false},
    {"Memories",
     [](engine::Transform* canvas) {
         for (int id : {0, 1, 2, 4, 7})
             Model::memories[static_cast<size_t>(id)] = 1;
         auto* window =
             engine::SceneLoader::Instantiate("ui/GlimpsesWindow", canvas)->GetComponent<GlimpsesWindow>();
         window->Init();
         window->Open();
         return window->gameObject();
     }},
};

// Sets up the canvas as ScreenFixture does, but as a free function, because this test has no
// fixture and makes a new engine for each shot.
engine::Canvas* MakeCanvas(engine::Engine& engine) {
    auto* go = engine::GameObject::Create("Canvas", nullptr, std::make_unique<engine::RectTransform>());
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->matchWidthOrHeight = 0.5f;
    engine.Service<engine::CanvasRegistry>().Refresh();
    return canvas;
}

TEST(ScreenRenderTest, EveryScreenShowsItsTextsAndButtonsAtEveryScreenShape) {
    RegisterScreenTestComponents();
    engine::Resources::SetRoots({TM_SOURCE_DIR "/assets", TM_BINARY_DIR "/assets"});
    Language::Load("English");
    Settings settings = MemorySettings();
    Settings::instance = &settings;
    fs::create_directories(kOutput);
    for (const glm::ivec2 size : kSizes) {
        std::string error;
        engine::MeshRegistry meshes;
        auto target = offscreen::Target::Open(size, meshes, &error);
        if (!target)
            GTEST_SKIP() << "no GL context can be created here: " << error;
        ASSERT_TRUE(target->ready()) << target->error();
        engine::Screen::SetSize(size.x, size.y);
        ScaleManager::Init();
        for (const Shot& shot : kShots) {
            SCOPED_TRACE(std::string(shot.name) + " at " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
            Model::Reset();
            EventManager::ResetForTests();
            engine::Engine engine;
            engine::Canvas* shotCanvas = MakeCanvas(engine);
            const engine::GameObject* screen = shot.build(shotCanvas->transform());
            for (int frame = 0; frame < 150; ++frame)
                engine.Step(1 / 60.f);

            offscreen::ExpectUiDrawn(*target, engine, kBackdrop, *screen,
                                     kOutput / (std::string(shot.name) + "-" + std::to_string(size.x) + "x" +
                                                std::to_string(size.y)),
                                     shot.hasButtons);
        }
    }
    Settings::instance = nullptr;
}

} // namespace
