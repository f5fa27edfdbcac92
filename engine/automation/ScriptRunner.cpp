/*
 * Plays an expanded script against the engine, one command after another. Execute turns gestures
 * into finger positions fed to Input and steps frames between them, so game time passes only as
 * commands ask for it. Resolve turns target words into screen points, while Evaluate and QueryText
 * ask the registered queries about the game. Trouble at any depth throws a ScriptFailure, which
 * Run catches to print the line and return whether the script was wrong or the game did not do as
 * expected.
 */
#include "engine/automation/ScriptRunner.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Carries the result along with the message, so that Run can tell a mistake in the script from an
// unmet expectation.
struct ScriptFailure {
    ScriptRunner::Result result;
    std::string message;
};

// Gesture sizes as shares of the screen height (120, 60 and 260 pixels at 1080), so that one
// script moves the same share of the screen at any window size.
constexpr float kCircleRadius = 1.0f / 9;
constexpr float kPinchNear = 1.0f / 18, kPinchFar = 13.0f / 54;

float ScreenHeight() {
    return static_cast<float>(Screen::height());
}

// Words are joined with one space each, so several blanks in the script line come out as one.
std::string Join(const std::vector<std::string>& words, size_t from) {
    std::string s;
    for (size_t i = from; i < words.size(); ++i)
        s += (i > from ? " " : "") + words[i];
    return s;
}
} // namespace

ScriptRunner::ScriptRunner(Engine& engine, float frameTime) : engine_(engine), frameTime_(frameTime) {}

// A second resolver under the same prefix replaces the first. Resolve handles "screen" before it
// looks here, so a resolver registered under that name is not reached.
void ScriptRunner::AddTarget(const std::string& prefix, TargetResolver resolver) {
    targets_[prefix] = std::move(resolver);
}

void ScriptRunner::AddQuery(const std::string& name, Query query) {
    queries_[name] = std::move(query);
}

void ScriptRunner::Error(const std::string& message) const {
    throw ScriptFailure{Result::ScriptError, message};
}

// Stops at the first line that fails; the commands before it have already acted on the game and
// are not undone.
ScriptRunner::Result ScriptRunner::Run(const std::vector<ScriptLine>& lines, std::ostream& out,
                                       std::ostream& err) {
    for (const auto& line : lines) {
        currentLine_ = line.number;
        try {
            Execute(line, out);
        } catch (const ScriptFailure& f) {
            err << DescribeLine(line) << ": " << (f.result == Result::ScriptError ? "script error: " : "")
                << f.message << "\n";
            return f.result;
        }
    }
    return Result::Passed;
}

// A stepper, when set, takes the place of the plain engine step, so it has to step the engine
// itself.
void ScriptRunner::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (stepper_)
            stepper_();
        else
            engine_.Step(frameTime_);
    }
}

// Rounds to the nearest frame: at 60 frames a second, 0.01 s is 0.6 of a frame and runs one, while
// 0.008 s is 0.48 and runs none.
void ScriptRunner::StepSeconds(double seconds) {
    Step(std::max(0, static_cast<int>(std::lround(seconds / frameTime_))));
}

// The whole word must be a number, so "2s" is refused. The cap of one day also bounds the count
// given to `frames`, which is read through here and cut to a whole number.
double ScriptRunner::ParseSeconds(const std::string& word) const {
    double value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < 0 || value > 24 * 3600)
        Error("\"" + word + "\" is not a number of seconds");
    return value;
}

// A malformed target or unknown kind is a script error, but a target its resolver cannot find is a
// failed expectation, since the game may simply not show it.
Vec2 ScriptRunner::Resolve(const std::string& target) {
    const size_t colon = target.find(':');
    if (colon == std::string::npos)
        Error("target \"" + target + "\" needs a kind, as in obj:NAME or screen:X,Y");
    const std::string kind = target.substr(0, colon);
    const std::string arg = target.substr(colon + 1);
    if (kind == "screen") {
        float x = 0, y = 0;
        const size_t comma = arg.find(',');
        // The comma is checked first because both number ranges are measured from it. On a 1080
        // pixel high screen "screen:100,80" becomes the point (100, 1000).
        if (comma == std::string::npos ||
            std::from_chars(arg.data(), arg.data() + comma, x).ec != std::errc() ||
            std::from_chars(arg.data() + comma + 1, arg.data() + arg.size(), y).ec != std::errc())
            Error("screen target \"" + arg + "\" is not X,Y");
        // Counted from the top-left, as image tools count; the engine counts from the bottom.
        return Vec2(x, ScreenHeight() - y);
    }
    auto it = targets_.find(kind);
    if (it == targets_.end())
        Error("targets of kind \"" + kind + "\" are not available in this build");
    std::string why;
    const auto point = it->second(arg, &why);
    if (!point)
        throw ScriptFailure{Result::ExpectationFailed,
                            "target " + target + " not found" + (why.empty() ? "" : ": " + why)};
    return *point;
}

// Feeds the full set of fingers that are down, numbered by their place in the list, so a finger
// keeps its id from frame to frame as long as callers keep the order. No frame runs here; the
// caller must step.
void ScriptRunner::Press(const std::vector<Vec2>& fingers) {
    InputFrame frame;
    for (size_t i = 0; i < fingers.size(); ++i)
        frame.fingers.push_back({static_cast<int>(i), fingers[i]});
    engine_.Service<Input>().Feed(frame);
}

// A frame without fingers lifts them all.
void ScriptRunner::Release() {
    engine_.Service<Input>().Feed(InputFrame{});
}

// A returned result always holds a value, as the other ways out throw; that is why callers
// dereference it unchecked. Only a comparison fills in *why.
std::optional<bool> ScriptRunner::Evaluate(const std::vector<std::string>& words, std::string* why) {
    if (words.empty())
        Error("missing condition");
    // Strips the word and negates the rest, so "not door == open" negates the whole comparison.
    if (words[0] == "not") {
        const auto inner = Evaluate(std::vector<std::string>(words.begin() + 1, words.end()), why);
        return inner ? std::optional<bool>(!*inner) : std::nullopt;
    }
    auto it = queries_.find(words[0]);
    if (it == queries_.end())
        Error("unknown condition \"" + words[0] + "\"");
    // The operator must be the second word, so the query is asked without arguments. Placed any
    // later, it is passed to the query as an argument.
    if (words.size() >= 3 && (words[1] == "==" || words[1] == "!=")) {
        const auto value = it->second({});
        if (!value)
            Error("\"" + words[0] + "\" has no value here");
        // All words after the operator form the expected value, so "label == New Game" compares
        // with "New Game".
        const std::string expected = Join(words, 2);
        if (why)
            *why = words[0] + " is " + *value;
        return (*value == expected) == (words[1] == "==");
    }
    const auto value = it->second(std::vector<std::string>(words.begin() + 1, words.end()));
    // Without an operator the query must answer exactly "true" or "false"; any other text is a
    // script error rather than counting as false.
    if (!value || (*value != "true" && *value != "false"))
        Error("\"" + Join(words, 0) + "\" is not a yes-or-no condition");
    return *value == "true";
}

std::string ScriptRunner::QueryText(const std::vector<std::string>& words) {
    auto it = queries_.find(words[0]);
    if (it == queries_.end())
        Error("unknown query \"" + words[0] + "\"");
    const auto value = it->second(std::vector<std::string>(words.begin() + 1, words.end()));
    if (!value)
        Error("\"" + Join(words, 0) + "\" has no value here");
    return *value;
}

void ScriptRunner::Execute(const ScriptLine& line, std::ostream& out) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    auto need = [&](size_t n, const char* usage) {
        if (w.size() < n)
            Error(std::string("usage: ") + usage);
    };
    if (cmd == "wait") {
        need(2, "wait SECONDS");
        StepSeconds(ParseSeconds(w[1]));
    } else if (cmd == "frames") {
        need(2, "frames N");
        // Whole frames, whatever the frame time; a fraction is dropped.
        Step(static_cast<int>(ParseSeconds(w[1])));
    } else if (cmd == "until") {
        need(2, "until COND [within SECONDS]");
        std::vector<std::string> cond(w.begin() + 1, w.end());
        double limit = 30;
        // Needs three words so that a condition remains once the limit is cut off: "until ready
        // within 5" leaves "ready" and a limit of 5 s.
        if (cond.size() >= 3 && cond[cond.size() - 2] == "within") {
            limit = ParseSeconds(cond.back());
            cond.resize(cond.size() - 2);
        }
        const int maxFrames = static_cast<int>(std::lround(limit / frameTime_));
        std::string why;
        // Tests before stepping, so a condition that already holds costs no frame, and tests once
        // more after the last one. A limit of 0.5 s at 60 frames a second allows 30 steps and 31
        // tests.
        for (int i = 0;; ++i) {
            if (*Evaluate(cond, &why))
                break;
            if (i >= maxFrames)
                throw ScriptFailure{Result::ExpectationFailed,
                                    "\"" + Join(cond, 0) + "\" did not hold within " + std::to_string(limit) +
                                        " s" + (why.empty() ? "" : " (" + why + ")")};
            Step(1);
        }
    } else if (cmd == "tap") {
        need(2, "tap TARGET");
        // One frame runs with the finger down and one with it lifted, so the game gets to see both
        // states.
        Press({Resolve(w[1])});
        Step(1);
        Release();
        Step(1);
    } else if (cmd == "hold") {
        need(3, "hold TARGET SECONDS");
        const double seconds = ParseSeconds(w[2]);
        Press({Resolve(w[1])});
        // At least one frame, so that "hold X 0" still presses.
        StepSeconds(std::max(seconds, static_cast<double>(frameTime_)));
        Release();
        Step(1);
    } else if (cmd == "drag" || cmd == "drag-item") {
        need(4, "drag TARGET to TARGET [over SECONDS]");
        if (w[2] != "to")
            Error("usage: drag TARGET to TARGET [over SECONDS]");
        const std::string from = cmd == "drag-item" ? "item:" + w[1] : w[1];
        const double seconds = w.size() >= 6 && w[4] == "over" ? ParseSeconds(w[5]) : 0.5;
        // Both ends are resolved before the finger goes down, so the path stays fixed even if a
        // target moves during the drag.
        const Vec2 a = Resolve(from);
        const Vec2 b = Resolve(w[3]) + (cmd == "drag-item" ? dragItemReleaseOffset_ : Vec2(0));
        Press({a});
        Step(1);
        // At least one step, so "over 0" still moves to the end and the share below never divides
        // by zero.
        const int steps = std::max(1, static_cast<int>(std::lround(seconds / frameTime_)));
        // Counts from 1 because the start was pressed above, and the last step lands on the end
        // point. At 60 frames a second the default 0.5 s gives 30 moves, 32 frames with press and
        // release.
        for (int i = 1; i <= steps; ++i) {
            Press({glm::mix(a, b, static_cast<float>(i) / static_cast<float>(steps))});
            Step(1);
        }
        Release();
        Step(1);
    } else if (cmd == "circle") {
        need(3, "circle TARGET DEGREES [over SECONDS]");
        const Vec2 c = Resolve(w[1]);
        float degrees = 0;
        if (std::from_chars(w[2].data(), w[2].data() + w[2].size(), degrees).ec != std::errc())
            Error("\"" + w[2] + "\" is not a number of degrees");
        const double seconds = w.size() >= 5 && w[3] == "over" ? ParseSeconds(w[4]) : 1.0;
        // Angle 0 lies to the right of the centre. As y grows upwards, positive degrees turn
        // counter-clockwise and negative ones clockwise.
        auto at = [&](float deg) {
            const float r = glm::radians(deg);
            return c + kCircleRadius * ScreenHeight() * Vec2(std::cos(r), std::sin(r));
        };
        Press({at(0)});
        Step(1);
        const int steps = std::max(1, static_cast<int>(std::lround(seconds / frameTime_)));
        for (int i = 1; i <= steps; ++i) {
            // The angle is a share of the full sweep, so 720 degrees makes two turns in the same
            // time, only faster. A sweep of 360 over 1 s at 60 frames a second moves 6 degrees a
            // frame.
            Press({at(degrees * static_cast<float>(i) / static_cast<float>(steps))});
            Step(1);
        }
        Release();
        Step(1);
    } else if (cmd == "key") {
        need(2, "key back|space");
        if (w[1] == "back")
            engine_.Service<Input>().PressKey(Key::Back);
        else if (w[1] == "space")
            engine_.Service<Input>().PressKey(Key::Space);
        else
            Error("unknown key \"" + w[1] + "\"");
        Step(1);
    } else if (cmd == "pinch") {
        need(2, "pinch out|in");
        if (w[1] != "out" && w[1] != "in")
            Error("usage: pinch out|in");
        const Vec2 c(static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2);
        const float from = (w[1] == "out" ? kPinchNear : kPinchFar) * ScreenHeight();
        const float to = (w[1] == "out" ? kPinchFar : kPinchNear) * ScreenHeight();
        const int steps = 30;
        for (int i = 0; i <= steps; ++i) {
            // This is each finger's distance from the centre, half the gap between them. At a
            // height of 1080, "out" widens the gap from 120 to 520 pixels over 31 frames, both
            // ends included.
            const float d = glm::mix(from, to, static_cast<float>(i) / steps);
            Press({c - Vec2(d, 0), c + Vec2(d, 0)});
            Step(1);
        }
        Release();
        Step(1);
    } else if (cmd == "expect") {
        need(2, "expect COND");
        std::string why;
        // Judged at once, without running a frame; `until` is the command that gives the game
        // time.
        if (!*Evaluate(std::vector<std::string>(w.begin() + 1, w.end()), &why))
            throw ScriptFailure{Result::ExpectationFailed,
                                "expected " + Join(w, 1) + (why.empty() ? "" : " but " + why)};
    } else if (cmd == "print") {
        need(2, "print QUERY");
        // Goes to the output stream, apart from the failure messages, as in "score = 12".
        out << Join(w, 1) << " = " << QueryText(std::vector<std::string>(w.begin() + 1, w.end())) << "\n";
    } else if (cmd == "screenshot") {
        need(2, "screenshot FILE");
        // Without a screenshot function the script cannot run as written, so this counts as a
        // script error, as does a failed capture.
        if (!screenshot_)
            Error("screenshots need a window or --offscreen");
        std::string why;
        if (!screenshot_(w[1], &why))
            Error("screenshot failed: " + why);
    } else {
        Error("unknown command \"" + cmd + "\"");
    }
}

} // namespace engine
