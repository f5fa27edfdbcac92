// Renders every window, revealed, at three screen shapes to PNGs under test-output/ui, for
// looking at; checks only that each window drew its panel.
#include "WindowFixture.h"
#include "engine/draw/DrawList.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/mesh/MeshRegistry.h"
#include "engine/ui/UiDrawItems.h"
#include "game/core/ScaleManager.h"
#include "game/core/Settings.h"
#include "game/ui/HelpWindow.h"

#include <stb_image.h>

namespace windows_test {
namespace {

const fs::path kOutput = TM_BINARY_DIR "/test-output/ui";
// The HD reference, a 4:3 tablet and a 19.5:9 phone.
constexpr glm::ivec2 kSizes[] = {{1920, 1080}, {1024, 768}, {2340, 1080}};
// The sky of the first chapter, standing in for the level behind the windows.
constexpr glm::vec4 kBackdrop{0.749f, 0.890f, 0.918f, 1};

using Page = HelpWindow::HelpWindowType;
// The name becomes part of the picture's file name, so it must be unique: help appears three times
// under different names, and a repeated one would overwrite an earlier picture.
struct Shot {
    WindowManager::WindowType type;
    const char* name;
    // The controls are the page help opens on, so this default means that no page switch is
    // needed.
    Page helpPage = Page::CONTROLS; // the help window's page to show
};
constexpr Shot kShots[] = {{WindowManager::WindowType::OPTIONS, "Options"},
                           {WindowManager::WindowType::HELP, "Help"},
                           {WindowManager::WindowType::HELP, "HelpStory", Page::STORY},
                           {WindowManager::WindowType::HELP, "HelpHowToPlay", Page::HOWTOPLAY},
                           {WindowManager::WindowType::CREDITS, "Credits"},
                           {WindowManager::WindowType::RATEUS, "RateUs"},
                           {WindowManager::WindowType::EXIT, "Exit"}};

// The share of the picture's central quarter painted in the panels' warm paper.
float PaperShare(const fs::path& path) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for three channels, so pixels lie 3 bytes apart whatever the file
    // holds; channels receives the file's own count.
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 3);
    // An unreadable picture counts as having no paper, which fails the caller's check.
    if (!data)
        return 0;
    int paper = 0, all = 0;
    // Covers the middle quarter of each side, so one sixteenth of the area. At 1920x1080 that is
    // rows 405 to 674 and columns 720 to 1199.
    for (int y = h * 3 / 8; y < h * 5 / 8; ++y)
        for (int x = w * 3 / 8; x < w * 5 / 8; ++x, ++all) {
            const unsigned char* p = data + (static_cast<size_t>(y) * w + x) * 3;
            // Adds 1 for a bright pixel with no more blue than red. The backdrop's red of 0.749 is
            // about 191 of 255, below the limit of 235, so bare background adds nothing.
            paper += p[0] > 235 && p[1] > 220 && p[2] > 190 && p[0] >= p[2];
        }
    stbi_image_free(data);
    return static_cast<float>(paper) / static_cast<float>(all);
}

TEST(WindowRenderTest, EveryWindowDrawsItsPanelAtEveryScreenShape) {
    RegisterComponentsOnce();
    engine::Resources::SetRoots({TM_SOURCE_DIR "/assets", TM_BINARY_DIR "/assets"});
    // No Main runs in this test, so settings, language, scaling and the manager's Init are called
    // by hand.
    Settings::Init();
    Language::Load("English");
    fs::create_directories(kOutput);
    for (const glm::ivec2 size : kSizes) {
        std::string error;
        auto window = engine::gfx::Window::Open(
            {.title = "windows", .size = size, .offscreen = true, .frameRateCap = 0}, error);
        // Leaves the whole test as skipped, not failed, on a machine that cannot open an offscreen
        // window.
        if (!window)
            GTEST_SKIP() << "no GL context can be created here: " << error;
        // The renderer is created with this registry, so the registry is declared first and
        // destroyed after it.
        engine::MeshRegistry meshes;
        auto renderer =
            engine::gfx::Renderer::Create({TM_BINARY_DIR "/assets", window->flavour()}, meshes, error);
        ASSERT_TRUE(renderer) << error;
        // Set before the scale manager starts and before any canvas is built, so both begin from
        // this shape.
        engine::Screen::SetSize(size.x, size.y);
        ScaleManager::Init();
        for (const Shot& shot : kShots) {
            SCOPED_TRACE(std::string(shot.name) + " at " + std::to_string(size.x) + "x" +
                         std::to_string(size.y));
            // A new engine for every shot, so no window or running animation from the previous
            // picture reaches the next.
            engine::Engine engine;
            engine::Canvas* canvas = MakeCanvas();
            engine::GameObject* windows = engine::SceneLoader::Instantiate("ui/Windows", canvas->transform());
            ASSERT_NE(windows, nullptr);
            WindowManager* manager = windows->GetComponent<WindowManager>();
            manager->Init();
            manager->ShowWindow(shot.type, false);
            auto run = [&engine](int frames) {
                for (int frame = 0; frame < frames; ++frame)
                    engine.Step(1 / 60.f);
            };
            // The 1.5 s cover the 0.8 s reveal and also the page switch help makes on opening.
            // Help ignores a page asked for during a switch, so SwitchTo has to wait for that to
            // end.
            run(90);
            if (shot.helpPage != Page::CONTROLS) {
                manager->helpWindow->SwitchTo(shot.helpPage);
                run(90);
            }
            ASSERT_EQ(manager->currentWindowType, shot.type);

            engine::draw::DrawList list;
            list.camera.clearColour = kBackdrop;
            engine::AppendUiDrawItems(engine, list.ui);
            renderer->Render(list, window->drawableSize());
            const fs::path path = kOutput / (std::string(shot.name) + "-" + std::to_string(size.x) + "x" +
                                             std::to_string(size.y) + ".png");
            ASSERT_TRUE(renderer->Screenshot(path));
            // The limit stays well below 1 because text, buttons and pictures cover part of the
            // paper.
            EXPECT_GT(PaperShare(path), 0.3f) << "the paper panel covers the centre of the screen";
        }
    }
}

} // namespace
} // namespace windows_test
