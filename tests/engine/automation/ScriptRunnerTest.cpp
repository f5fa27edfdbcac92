/*
 * Runs small automation scripts against a live engine and checks three things: what game code sees
 * of the simulated input, how far engine time moves, and which result and message a script ends
 * with. Each test registers the targets or queries it needs on the runner, then passes script text
 * through the fixture's Run. A recorder component, updated by the engine's frames, turns input
 * into short strings for comparison, while printed values and error messages are read from two
 * string streams.
 */
#include "engine/automation/ScriptRunner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>
#include <sstream>
#include <tuple>

using namespace engine;

namespace {

// Records what the input system reports each frame, as game code would see it.
class InputRecorder : public Behaviour {
public:
    std::vector<std::string> events;
    void Update() override {
        const Input& in = Input::current();
        if (in.pointerPressedThisFrame())
            events.push_back("down " + std::to_string(int(in.pointerPosition().x)) + "," +
                             std::to_string(int(in.pointerPosition().y)));
        if (in.pointerReleasedThisFrame())
            events.push_back("up");
        // The count is tested first, so touch 1 is asked for only when two touches exist. Its
        // Began phase marks the frame in which the second finger lands.
        if (in.touchCount() == 2 && in.GetTouch(1).phase == TouchPhase::Began)
            events.push_back("two fingers");
        if (in.GetKeyDown(Key::Back))
            events.push_back("back");
    }
};

struct Fixture : ::testing::Test {
    // Declaration order matters: the engine is built first, since the runner is constructed with
    // it and the recorder's GameObject is created after it.
    Engine engine;
    ScriptRunner runner{engine};
    InputRecorder* recorder = GameObject::Create("rec")->AddComponent<InputRecorder>();
    std::ostringstream out, err;

    // Both streams keep growing from one call to the next, so a test that runs several scripts and
    // compares exact text has to clear them in between.
    ScriptRunner::Result Run(const std::string& text) { return runner.Run(ParseScript(text), out, err); }
};

TEST_F(Fixture, InputCommandsGoThroughTheInputSystem) {
    // The resolver's point is already in engine coordinates: Door at 100,200 is recorded as
    // 100,200, while screen:10,10 on a 1080-high screen becomes 10,1070.
    runner.AddTarget("obj", [](const std::string& name, std::string*) -> std::optional<Vec2> {
        if (name == "Door")
            return Vec2(100, 200);
        return std::nullopt;
    });
    EXPECT_EQ(Run("tap obj:Door\nkey back\ndrag screen:10,10 to screen:50,50 over 0.1\npinch out\n"),
              ScriptRunner::Result::Passed)
        << err.str();
    // screen:X,Y counts from the top-left, as pictures do; the engine counts from the bottom.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down 100,200", "up", "back", "down 10,1070", "up",
                                                          "down 900,540", "two fingers", "up"}));
}

// Circles and pinches cover the same share of the screen at any size.
TEST_F(Fixture, GestureSizesScaleWithTheScreen) {
    const int width = Screen::width(), height = Screen::height();
    // The expected points give the scale. At 1080 high the circle starts 120 right of the centre
    // and the pinch 60 left of it; at 720 high these are 80 and 40. That is a ninth and an
    // eighteenth of the height.
    for (const auto& [w, h, circleStart, pinchStart] :
         {std::tuple{1920, 1080, "down 1080,540", "down 900,540"},
          std::tuple{1280, 720, "down 720,360", "down 600,360"}}) {
        Screen::SetSize(w, h);
        recorder->events.clear();
        const std::string centre = "screen:" + std::to_string(w / 2) + "," + std::to_string(h / 2);
        EXPECT_EQ(Run("circle " + centre + " 90 over 0.1\npinch out\n"), ScriptRunner::Result::Passed)
            << err.str();
        // The circle gives down and up, the pinch gives down, two fingers and up: five entries,
        // with the pinch's press at index 2. The assertion guards the indexing below.
        ASSERT_EQ(recorder->events.size(), 5u) << w;
        EXPECT_EQ(recorder->events[0], circleStart) << w;
        EXPECT_EQ(recorder->events[2], pinchStart) << w;
    }
    Screen::SetSize(width, height);
}

TEST_F(Fixture, TimeAdvancesOnlyThroughWaitFramesAndUntil) {
    runner.AddQuery("time", [&](const std::vector<std::string>&) {
        return std::optional<std::string>(std::to_string(engine.time().frameCount));
    });
    bool flag = false;
    runner.AddQuery("ready", [&](const std::vector<std::string>&) {
        return std::optional<std::string>(flag ? "true" : "false");
    });
    // Due at one second, the flag is still false after the script's first 33 frames, about 0.55 s,
    // so until really has to wait. Its limit of 2 s leaves room for that.
    recorder->Invoke("flag", 1.0f, [&] { flag = true; });
    // The half second accounts for 30 frames of a sixtieth each, and frames 3 brings the count to
    // 33; printing adds none.
    EXPECT_EQ(Run("wait 0.5\nprint time\nframes 3\nprint time\nuntil ready within 2\nexpect ready\nexpect "
                  "not not ready\n"
                  "expect time != 0\n"),
              ScriptRunner::Result::Passed)
        << err.str();
    EXPECT_EQ(out.str(), "time = 30\ntime = 33\n");
}

TEST_F(Fixture, ExitCodesTellFailedExpectationsFromScriptErrors) {
    runner.AddQuery("level", [](const std::vector<std::string>&) { return std::optional<std::string>("3"); });
    struct Case {
        const char* script;
        ScriptRunner::Result result;
        // Null leaves the message unchecked, as for the until case, where just the result is
        // compared.
        const char* message;
    };
    const Case cases[] = {
        {"expect level == 3\n", ScriptRunner::Result::Passed, ""},
        {"# comment\n\nexpect level == 4\n", ScriptRunner::Result::ExpectationFailed,
         "line 3: expected level == 4 but level is 3\n"},
        {"until level == 9 within 0.1\n", ScriptRunner::Result::ExpectationFailed, nullptr},
        {"tap obj:Nothing\n", ScriptRunner::Result::ScriptError,
         "line 1: script error: targets of kind \"obj\" are not available in this build\n"},
        {"jump\n", ScriptRunner::Result::ScriptError, "line 1: script error: unknown command \"jump\"\n"},
        {"expect lives == 3\n", ScriptRunner::Result::ScriptError,
         "line 1: script error: unknown condition \"lives\"\n"},
        {"wait soon\n", ScriptRunner::Result::ScriptError,
         "line 1: script error: \"soon\" is not a number of seconds\n"},
        {"screenshot a.png\n", ScriptRunner::Result::ScriptError,
         "line 1: script error: screenshots need a window or --offscreen\n"},
    };
    for (const Case& c : cases) {
        err.str("");
        EXPECT_EQ(Run(c.script), c.result) << c.script;
        if (c.message) {
            EXPECT_EQ(err.str(), c.message) << c.script;
        }
    }
}

} // namespace
