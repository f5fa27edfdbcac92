// Renders the start screen, level select, the HUD with an open memory box, the intro card and
// the memories window at three screen shapes to PNGs under test-output/screens, for looking at;
// checks only that each shot drew something besides the backdrop.
#include "ScreenFixture.h"
#include "engine/draw/DrawList.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/mesh/MeshRegistry.h"
#include "engine/ui/UiDrawItems.h"
#include "game/memories/GlimpsesWindow.h"
#include "game/memories/LevelGlimpses.h"
#include "game/ui/LevelSelect.h"
#include "game/ui/LevelUI.h"
#include "game/ui/MainMenu.h"

#include <functional>
#include <stb_image.h>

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

// The share of pixels that differ from the backdrop.
float DrawnShare(const fs::path& path) {
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb_image deliver three bytes per pixel whatever the PNG holds,
    // which the stride in the loop depends on. The file's own channel count goes into channels and
    // is not used.
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 3);
    // An unreadable picture counts as nothing drawn and so fails the caller's threshold.
    if (!data)
        return 0;
    int drawn = 0;
    // Converts the backdrop to bytes with rounding: 0.749 × 255 + 0.5 = 191.495 becomes 191, and
    // the other two channels become 227 and 234.
    const glm::ivec3 sky = glm::ivec3(kBackdrop * 255.0f + 0.5f);
    for (int i = 0; i < w * h; ++i) {
        const unsigned char* p = data + static_cast<size_t>(i) * 3;
        // Sums the three channel differences and adds 1 when the sum is above 24. A pixel that is
        // off by 8 in each channel sums to exactly 24 and still counts as backdrop; 9, 8 and 8
        // make 25 and count as drawn.
        drawn += std::abs(p[0] - sky.x) + std::abs(p[1] - sky.y) + std::abs(p[2] - sky.z) > 24;
    }
    stbi_image_free(data);
    return static_cast<float>(drawn) / static_cast<float>(w * h);
}

// The name goes into the picture's file name and the failure trace. The build function puts one
// screen under the given canvas and leaves it in the state to be pictured; it runs after the model
// is reset, so it may set model values first.
struct Shot {
    const char* name;
    std::function<void(engine::Transform* canvas)> build;
};

const Shot kShots[] = {
    {"StartScreen",
     [](engine::Transform* canvas) {
         auto* menu = engine::SceneLoader::Instantiate("ui/MainMenu", canvas)->GetComponent<MainMenu>();
         menu->Init();
         menu->Show(0);
     }},
    {"LevelSelect",
     [](engine::Transform* canvas) {
         Model::memories[9] = Model::memories[11] = 1;
         // The two entries above are written directly, so the totals have to be recounted before
         // the screen reads them.
         Model::RecountMemories();
         Model::currentLevel = 4;
         auto* list = engine::SceneLoader::Instantiate("ui/LevelSelect", canvas)->GetComponent<LevelSelect>();
         // Handed over before Init, so the list already has its world when it sets itself up. The
         // list owns it from here on.
         list->world = std::make_unique<StillChapters>();
         list->Init();
         list->Show(0, false);
     }},
    {"Hud",
     [](engine::Transform* canvas) {
         auto* hud = engine::SceneLoader::Instantiate("ui/LevelUI", canvas)->GetComponent<LevelUI>();
         hud->Init();
         hud->Show(true);
         hud->levelGlimpses->SetValue(1);
         hud->CollectMemory("4", {500, -300, 0});
     }},
    {"IntroCard",
     [](engine::Transform* canvas) {
         auto* hud = engine::SceneLoader::Instantiate("ui/LevelUI", canvas)->GetComponent<LevelUI>();
         hud->Init();
         hud->Hide(true);
         // The text is looked up when the shot is built, so the language must be loaded before the
         // loop over the shots starts.
         hud->ShowIntro(Language::GetText("intro1"), false, 5);
     }},
    {"Memories",
     [](engine::Transform* canvas) {
         for (int id : {0, 1, 2, 4, 7})
             Model::memories[static_cast<size_t>(id)] = 1;
         auto* window =
             engine::SceneLoader::Instantiate("ui/GlimpsesWindow", canvas)->GetComponent<GlimpsesWindow>();
         window->Init();
         window->Open();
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

TEST(ScreenRenderTest, EveryScreenDrawsAtEveryScreenShape) {
    RegisterScreenTestComponents();
    engine::Resources::SetRoots({TM_SOURCE_DIR "/assets", TM_BINARY_DIR "/assets"});
    Language::Load("English");
    Settings settings = MemorySettings();
    Settings::instance = &settings;
    fs::create_directories(kOutput);
    for (const glm::ivec2 size : kSizes) {
        std::string error;
        // The order of the window, the mesh registry and the renderer matters: locals are
        // destroyed in reverse, so the renderer goes first, while the registry and the window it
        // was created with still exist.
        auto window = engine::gfx::Window::Open(
            {.title = "screens", .size = size, .offscreen = true, .frameRateCap = 0}, error);
        // A machine without a GL context skips the test. Once there is a window, a renderer that
        // cannot be created is a real failure.
        if (!window)
            GTEST_SKIP() << "no GL context can be created here: " << error;
        engine::MeshRegistry meshes;
        auto renderer =
            engine::gfx::Renderer::Create({TM_BINARY_DIR "/assets", window->flavour()}, meshes, error);
        ASSERT_TRUE(renderer) << error;
        engine::Screen::SetSize(size.x, size.y);
        // Runs again for each size, after SetSize, so that it starts from the new shape.
        ScaleManager::Init();
        for (const Shot& shot : kShots) {
            SCOPED_TRACE(std::string(shot.name) + " at " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
            // Reset for each shot along with the events and the engine, so that memories or a
            // level set for one picture do not show up in the next.
            Model::Reset();
            EventManager::ResetForTests();
            engine::Engine engine;
            engine::Canvas* shotCanvas = MakeCanvas(engine);
            shot.build(shotCanvas->transform());
            // 150 frames of 1/60 s are 2.5 seconds, which gives the screens time to move on from
            // their first frame before the picture is taken.
            for (int frame = 0; frame < 150; ++frame)
                engine.Step(1 / 60.f);

            engine::draw::DrawList list;
            // Must be the colour DrawnShare compares with, or empty areas would count as drawn.
            list.camera.clearColour = kBackdrop;
            engine::AppendUiDrawItems(engine, list.ui);
            renderer->Render(list, window->drawableSize());
            // Shot and size together make the name, for example Hud-1024x768.png, so the pictures
            // of one run do not overwrite each other.
            const fs::path path = kOutput / (std::string(shot.name) + "-" + std::to_string(size.x) + "x" +
                                             std::to_string(size.y) + ".png");
            ASSERT_TRUE(renderer->Screenshot(path));
            // At 1920×1080 the limit of 0.02 means more than 41,472 of the 2,073,600 pixels.
            EXPECT_GT(DrawnShare(path), 0.02f);
        }
    }
    Settings::instance = nullptr;
}

} // namespace
