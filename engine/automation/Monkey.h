#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {

class Engine;

// Random play through the real input path: taps, drags, holds, circles, pinches and back presses,
// most of them aimed at what is on screen.  The same seed gives the same run.  Invariants are
// checked after every frame; the first one that fails ends the run.
class Monkey {
public:
    Monkey(Engine& engine, unsigned seed);

    // Screen points worth pressing this frame (colliders, buttons, inventory slots).
    using Candidates = std::function<void(std::vector<Vec2>& out)>;
    void AddCandidates(Candidates candidates) { candidates_.push_back(std::move(candidates)); }
    // Empty when it holds, else what is wrong.
    using Invariant = std::function<std::optional<std::string>()>;
    void AddInvariant(std::string name, Invariant invariant);
    // One frame of the game (the app steps the engine, and may draw).
    void SetStepper(std::function<void()> stepper) { stepper_ = std::move(stepper); }
    // A frame of game logic slower than this (milliseconds of wall time) fails the run.
    double frameBudgetMs = 50;
    // Resident memory in KiB (null: not measured).  Growth beyond maxGrowthKb between the end of
    // the first tenth of the run and its end fails it (0: growth is only reported).
    std::function<long()> memoryProbe;
    long maxGrowthKb = 0;

    struct Summary {
        int frames = 0;
        int taps = 0, drags = 0, holds = 0, circles = 0, pinches = 0, backs = 0;
        double slowestFrameMs = 0;
        long memoryAfterWarmUpKb = 0;
        long memoryAtEndKb = 0;
        std::string failure; // empty: every invariant held
        std::string Line(unsigned seed) const;
    };
    Summary Run(double seconds);

private:
    struct Gesture {
        std::vector<std::vector<Vec2>> frames; // fingers per frame; an empty entry lifts them
        bool back = false;
    };
    Gesture Next(Summary& summary);
    Vec2 PickPoint();
    Vec2 RandomPoint();
    bool StepChecked(Summary& summary);

    Engine& engine_;
    std::mt19937 random_;
    std::vector<Candidates> candidates_;
    std::vector<std::pair<std::string, Invariant>> invariants_;
    std::function<void()> stepper_;
};

} // namespace engine
