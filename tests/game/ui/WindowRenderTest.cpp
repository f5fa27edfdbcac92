// Renders every window, revealed, at three screen shapes to PNGs under test-output/ui, to look
// at, and checks each one: every caption puts its ink in its box, and (drawn without the texts)
// every button shows its picture at its centre.
#include "WindowFixture.h"
#include "engine/mesh/MeshRegistry.h"
#include "game/core/ScaleManager.h"
#include "game/core/Settings.h"
#include "game/ui/HelpWindow.h"
#include "tests/support/Offscreen.h"
#include "tests/support/UiPixels.h"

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

TEST(WindowRenderTest, EveryWindowShowsItsCaptionsAndButtonsAtEveryScreenShape) {
    RegisterComponentsOnce();
    engine::Resources::SetRoots({TM_SOURCE_DIR "/assets", TM_BINARY_DIR "/assets"});
    Settings::Init();
    Language::Load("English");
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
            run(90);
            if (shot.helpPage != Page::CONTROLS) {
                manager->helpWindow->SwitchTo(shot.helpPage);
                run(90);
            }
            ASSERT_EQ(manager->currentWindowType, shot.type);

            offscreen::ExpectUiDrawn(*target, engine, kBackdrop, *manager->WindowFor(shot.type)->gameObject(),
                                     kOutput / (std::string(shot.name) + "-" + std::to_string(size.x) + "x" +
                                                std::to_string(size.y)));
        }
    }
}

} // namespace
} // namespace windows_test
