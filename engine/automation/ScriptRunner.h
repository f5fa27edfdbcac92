#pragma once

#include "engine/automation/Script.h"
#include "engine/core/Math.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

class Engine;

// Runs automation scripts: input through the engine's real input path, time only through the
// commands that advance it.  What targets and queries mean is registered by the game, so the
// engine knows none of its names.
class ScriptRunner {
public:
    enum class Result { Passed = 0, ExpectationFailed = 1, ScriptError = 2 };

    explicit ScriptRunner(Engine& engine, float frameTime = 1.0f / 60.0f);

    // "obj:Name" → resolver("obj")("Name"): the screen point to press, or nothing when the
    // target is not on screen or does not exist (the reason goes to *why).
    using TargetResolver = std::function<std::optional<Vec2>(const std::string& argument, std::string* why)>;
    void AddTarget(const std::string& prefix, TargetResolver resolver);
    // A query gives a value as text ("level" → "14"); conditions compare it ("level == 14").
    using Query = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;
    void AddQuery(const std::string& name, Query query);
    using Screenshot = std::function<bool(const std::string& path, std::string* why)>;
    void SetScreenshot(Screenshot screenshot) { screenshot_ = std::move(screenshot); }
    // Where drag-item lets go, relative to its target: the game may drop items a little above the
    // finger, so the finger must end that much below what it aims at.
    void SetDragItemReleaseOffset(Vec2 offset) { dragItemReleaseOffset_ = offset; }
    // Advances one frame (the app may render or check invariants around the engine step).
    void SetStepper(std::function<void()> stepper) { stepper_ = std::move(stepper); }

    Result Run(const std::vector<ScriptLine>& lines, std::ostream& out, std::ostream& err);

    // Exposed for tests of the condition grammar.
    std::optional<bool> Evaluate(const std::vector<std::string>& words, std::string* why);

private:
    void Execute(const ScriptLine& line, std::ostream& out);
    void Step(int frames);
    void StepSeconds(double seconds);
    Vec2 Resolve(const std::string& target);
    void Press(const std::vector<Vec2>& fingers);
    void Release();
    double ParseSeconds(const std::string& word) const;
    std::string QueryText(const std::vector<std::string>& words);
    [[noreturn]] void Error(const std::string& message) const;

    Engine& engine_;
    float frameTime_;
    std::map<std::string, TargetResolver> targets_;
    std::map<std::string, Query> queries_;
    Screenshot screenshot_;
    std::function<void()> stepper_;
    int currentLine_ = 0;
    Vec2 dragItemReleaseOffset_{0, 0};
};

} // namespace engine
