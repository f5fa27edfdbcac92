/*
 * Gives the animation tests a running engine, a set of named clips and a small animated figure.
 * SetUp fills the clips map, and a derived fixture may add more. MakeAnimator then builds the
 * figure and resolves the controller's clip names through that map, so clips must be added before
 * it is called. After that, Frames and Seconds advance the engine in fixed steps, and tests read
 * the results from animator and arm.
 */
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace engine::animtest {

constexpr float kFrame = 1 / 60.f;

inline std::shared_ptr<const AnimationClip> Clip(const std::string& name, const std::string& json) {
    auto clip = std::make_shared<AnimationClip>(AnimationClip::FromJson(json, name));
    clip->name = name;
    return clip;
}

// Keeps warnings and errors of the engine log for inspection.
class LogCapture {
public:
    LogCapture() {
        // The sink holds a pointer to this object, so the capture must stay in place while it is
        // active. SetSink returns the sink it replaces, which the destructor puts back; nested
        // captures must therefore end in reverse order.
        previous_ = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info)
                lines.emplace_back(line);
        });
    }
    ~LogCapture() { Log::SetSink(previous_); }
    std::vector<std::string> lines;

private:
    Log::Sink previous_;
};

// An object with an arm child, animated by a controller built from JSON over named clips:
// "Rise" moves the arm up 1 m over 1 s (plays once), "Sway" turns it about y (loops, 1 s).
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        clips["Rise"] = Clip("Rise", R"({"length": 1, "curves": [
            {"path": "Arm", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 1, 0]]}]})");
        clips["Sway"] = Clip("Sway", R"({"length": 1, "loop": true, "curves": [
            {"path": "Arm", "property": "euler", "keys": [[0, 0, 0, 0], [0.5, 0, 40, 0], [1, 0, 0, 0]]}]})");
        // A single key holds the arm at its origin, which gives a neutral pose to blend from.
        clips["Still"] = Clip("Still", R"({"length": 1, "loop": true, "curves": [
            {"path": "Arm", "property": "position", "keys": [[0, 0, 0, 0]]}]})");
    }

    Animator* MakeAnimator(const std::string& controllerJson) {
        auto* root = GameObject::Create("Figure");
        arm = GameObject::Create("Arm", root->transform())->transform();
        animator = root->AddComponent<Animator>();
        animator->SetController(std::make_shared<AnimatorController>(AnimatorController::FromJson(
            controllerJson, "test.controller.json", [this](const std::string& name) {
                // A controller naming an unknown clip throws here, so a typing error in a test's
                // JSON fails at once instead of animating nothing.
                auto it = clips.find(name);
                if (it == clips.end())
                    throw std::runtime_error("no clip " + name);
                return it->second;
            })));
        return animator;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(kFrame);
    }
    // Rounds to whole frames, since the float division may land just beside the integer: 0.5 s
    // gives 30 frames, not 29.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    Engine engine;
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    // Both pointers are null until MakeAnimator has run.
    Animator* animator = nullptr;
    Transform* arm = nullptr;
};

} // namespace engine::animtest
