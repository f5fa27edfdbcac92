#pragma once

#include "engine/gfx/GlApi.h"

#include <array>
#include <chrono>

namespace engine::gfx {

// The parts a frame's cost is told in.  Blit is every full-window copy: the kept world onto the
// window, a scaled world stretched over it, and the swap that shows the frame.
enum class Pass { Shadow, Opaque, Transparent, Ui, Blit };
inline constexpr int kPassCount = 5;
const char* PassName(Pass pass);

struct PassStats {
    double milliseconds = 0; // wall time with the GPU waited for at both ends; 0 unless profiling
    long draws = 0;
    long triangles = 0;
    long pixels = 0; // samples that passed the depth test (written); -1 where GL cannot count them
};

using FrameRenderStats = std::array<PassStats, kPassCount>;

// Counts the draws and triangles of each pass of a frame, always (it is a few additions); when
// profiling, also waits for the GPU around every pass for its time and counts its pixels, which
// costs the pipelining between passes, so it is for benchmarks only.
class PassProfiler {
public:
    explicit PassProfiler(GlFlavour flavour) : flavour_(flavour) {}
    ~PassProfiler();
    PassProfiler(const PassProfiler&) = delete;
    PassProfiler& operator=(const PassProfiler&) = delete;

    void SetProfiling(bool on) { profiling_ = on; }
    bool profiling() const { return profiling_; }

    // Starts a new frame's figures.
    void BeginFrame() { frame_ = {}; }
    void Begin(Pass pass);
    void End();
    // One draw call of the open pass; empty draws are not counted.
    void CountDraw(long triangles, long instances = 1);
    const FrameRenderStats& frame() const { return frame_; }

private:
    GlFlavour flavour_;
    bool profiling_ = false;
    FrameRenderStats frame_{};
    int current_ = -1;
    std::chrono::steady_clock::time_point began_;
    GLuint query_ = 0;
};

// Opens a pass for as long as it lives.
class ScopedPass {
public:
    ScopedPass(PassProfiler& profiler, Pass pass) : profiler_(profiler) { profiler_.Begin(pass); }
    ~ScopedPass() { profiler_.End(); }
    ScopedPass(const ScopedPass&) = delete;
    ScopedPass& operator=(const ScopedPass&) = delete;

private:
    PassProfiler& profiler_;
};

} // namespace engine::gfx
