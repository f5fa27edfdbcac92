/*
 * Runs small automation scripts against a live level list to show that the screen commands added
 * to the runner can tap elements by path and read memories. A script's effect is checked in the
 * list itself and in the text it prints, and a bad path or memory number must make the run fail.
 */
#include "game/ui/ScreenAutomation.h"

#include "ScreenFixture.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "game/ui/LevelSelect.h"

#include <sstream>

namespace {

// Reports each chapter as loaded and ignores load requests, so the script can step from level 3 to
// 4 without a chapter event.
struct AllChaptersLoaded : LevelSelectWorld {
    bool IsChapterLoaded(int) const override { return true; }
    void LoadChapter(int) override {}
    void FocusOnLevel(int, int) override {}
    engine::GameObject* LevelAnchor(int, int) const override { return nullptr; }
};

using ScreenAutomationTest = ScreenFixture;

TEST_F(ScreenAutomationTest, ScriptsTapUiElementsByPathAndReadMemories) {
    engine::ConnectEngineServices(engine);
    Model::currentLevel = 2;
    auto* list = MakeScreen<LevelSelect>("ui/LevelSelect");
    list->world = std::make_unique<AllChaptersLoaded>();
    list->Init();
    list->Show(0, false);
    Model::memories[4] = 1;

    engine::ScriptRunner runner(engine);
    AddScreenAutomation(runner);
    std::ostringstream out, err;
    // The first path starts at the screen and the second at the canvas above it. Both must find
    // the same button, which takes the list from level 2 to 4.
    const auto result = runner.Run(engine::ParseScript(R"(
        wait 1.5
        tap ui:LevelSelect/buttons/nextLevelButton
        wait 0.5
        tap ui:Canvas/LevelSelect/buttons/nextLevelButton
        wait 0.5
        expect memory 4
        expect not memory 5
        print memory 4
    )"),
                                   out, err);
    EXPECT_EQ(result, engine::ScriptRunner::Result::Passed) << err.str();
    EXPECT_EQ(out.str(), "memory 4 = true\n");
    EXPECT_EQ(list->currentLevel, 4);

    std::ostringstream out2, err2;
    EXPECT_NE(runner.Run(engine::ParseScript("tap ui:LevelSelect/nothing\n"), out2, err2),
              engine::ScriptRunner::Result::Passed);
    // The error text has to name the path that was not found, so a script's author can see which
    // tap failed.
    EXPECT_NE(err2.str().find("LevelSelect/nothing"), std::string::npos) << err2.str();
    // 36 is one past the last memory, 35, and must fail the script instead of printing a value.
    EXPECT_NE(runner.Run(engine::ParseScript("print memory 36\n"), out2, err2),
              engine::ScriptRunner::Result::Passed);
}

} // namespace
