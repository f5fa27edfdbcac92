#pragma once

#include "engine/gfx/PassProfiler.h"

#include <chrono>
#include <string>
#include <vector>

// Wall-clock cost of each frame's game step and of each drawn frame, summed up at exit: what
// `--frame-stats` prints, so a level's cost can be read off a real playthrough.  A benchmark run
// (`--bench`) also keeps each whole frame with its per-pass figures.
class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    void AddStep(Clock::duration d) { steps_.push_back(d); }
    void AddDraw(Clock::duration d) { draws_.push_back(d); }
    // A whole frame: step, drawing and showing it.  passes is null for a frame that drew nothing
    // because nothing had changed.  A profiled frame (each pass waited for) gives its passes'
    // figures; an unprofiled one its whole time, undisturbed.
    void AddFrame(Clock::duration whole, const engine::gfx::FrameRenderStats* passes, bool profiled);
    // "game step: 3600 frames, mean 85 us, p99 240 us, max 410 us" and the same for drawing.
    std::string Summary() const;
    // The benchmark's table: whole-frame mean, p99 and worst, then per pass the mean time, draws,
    // triangles and pixels written of the drawn frames.
    std::string BenchReport(int width, int height) const;

private:
    std::vector<Clock::duration> steps_;
    std::vector<Clock::duration> draws_;
    std::vector<Clock::duration> frames_;
    std::vector<engine::gfx::FrameRenderStats> passes_;
    size_t drawn_ = 0, unchanged_ = 0;
};

// The most memory this process has held resident so far, in MiB (0 where the kernel does not say).
long PeakResidentMb();
