#pragma once

#include <chrono>
#include <string>
#include <vector>

// Wall-clock cost of each frame's game step and of each drawn frame, summed up at exit: what
// `--frame-stats` prints, so a level's cost can be read off a real playthrough.
class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    void AddStep(Clock::duration d) { steps_.push_back(d); }
    void AddDraw(Clock::duration d) { draws_.push_back(d); }
    // "game step: 3600 frames, mean 85 us, p99 240 us, max 410 us" and the same for drawing.
    std::string Summary() const;

private:
    std::vector<Clock::duration> steps_;
    std::vector<Clock::duration> draws_;
};
