/*
 * Gathers the durations of steps, draws and frames and boils them down to mean, p99 and worst case
 * when a report is asked for. Summary gives a line for each kind of sample, while BenchReport adds
 * a table of costs per render pass. Both go through SpreadOf, which works on a copy, so reporting
 * leaves the samples as they were.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

using Samples = std::vector<FrameStats::Clock::duration>;

double Millis(FrameStats::Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Mean, p99 and max of samples, sorted in place.
struct Spread {
    FrameStats::Clock::duration mean{}, p99{}, max{};
};

Spread SpreadOf(Samples samples) {
    Spread s;
    // Without samples the spread stays all zero; going on would divide by zero and index before
    // the first element.
    if (samples.empty())
        return s;
    std::ranges::sort(samples);
    FrameStats::Clock::duration total{};
    for (auto d : samples)
        total += d;
    s.mean = total / static_cast<long>(samples.size());
    // The smallest sample that at least 99% of them do not exceed: of 150, ceil(148.5) is 149, so
    // index 148, the second largest. With fewer than 100 samples this is the maximum.
    s.p99 = samples[static_cast<size_t>(std::ceil(0.99 * static_cast<double>(samples.size()))) - 1];
    s.max = samples.back();
    return s;
}

std::string Describe(const char* what, const Samples& samples) {
    std::string line = std::string(what) + ": " + std::to_string(samples.size()) + " frames";
    if (samples.empty())
        return line;
    auto micros = [](FrameStats::Clock::duration d) {
        return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(d).count()) + " us";
    };
    const Spread s = SpreadOf(samples);
    return line + ", mean " + micros(s.mean) + ", p99 " + micros(s.p99) + ", max " + micros(s.max);
}

} // namespace

// Null passes mean the frame was not drawn. Each frame is counted, but only unprofiled ones give a
// whole time, because waiting for each pass would distort it. A profiled frame that was not drawn
// leaves nothing but its count.
void FrameStats::AddFrame(Clock::duration whole, const engine::gfx::FrameRenderStats* passes, bool profiled) {
    ++(passes ? drawn_ : unchanged_);
    if (!profiled)
        frames_.push_back(whole);
    else if (passes)
        passes_.push_back(*passes);
}

std::string FrameStats::Summary() const {
    std::string text = Describe("game step", steps_);
    if (!draws_.empty())
        text += "\n" + Describe("drawing", draws_);
    return text;
}

std::string FrameStats::BenchReport(int width, int height) const {
    char line[200];
    std::string text;
    const Spread s = SpreadOf(frames_);
    std::snprintf(line, sizeof line, "bench: %zu frames at %dx%d, %zu drawn, %zu unchanged\n",
                  drawn_ + unchanged_, width, height, drawn_, unchanged_);
    text += line;
    std::snprintf(line, sizeof line,
                  "frame (%zu unprofiled): mean %.2f ms, p99 %.2f ms, worst %.2f ms\n"
                  "passes of %zu profiled drawn frames (each pass waited for):\n",
                  frames_.size(), Millis(s.mean), Millis(s.p99), Millis(s.max), passes_.size());
    text += line;
    std::snprintf(line, sizeof line, "%-12s %9s %9s %8s %11s %11s\n", "pass", "mean ms", "p99 ms", "draws",
                  "triangles", "pixels");
    text += line;
    // At least 1, so that with no profiled frames the averages below come out as 0 instead of 0/0.
    const double drawn = std::max<double>(1, static_cast<double>(passes_.size()));
    for (int p = 0; p < engine::gfx::kPassCount; ++p) {
        Samples times;
        double draws = 0, triangles = 0, pixels = 0;
        bool pixelsKnown = true;
        for (const auto& frame : passes_) {
            const engine::gfx::PassStats& stats = frame[static_cast<size_t>(p)];
            times.push_back(std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double, std::milli>(stats.milliseconds)));
            draws += static_cast<double>(stats.draws);
            triangles += static_cast<double>(stats.triangles);
            pixels += static_cast<double>(stats.pixels);
            // A negative count marks the pixels as unknown, and one such frame turns the average
            // for the whole pass into "n/a".
            pixelsKnown = pixelsKnown && stats.pixels >= 0;
        }
        const Spread ps = SpreadOf(times);
        std::snprintf(line, sizeof line, "%-12s %9.2f %9.2f %8.0f %11.0f %11s\n",
                      engine::gfx::PassName(static_cast<engine::gfx::Pass>(p)), Millis(ps.mean),
                      Millis(ps.p99), draws / drawn, triangles / drawn,
                      pixelsKnown ? std::to_string(static_cast<long>(pixels / drawn)).c_str() : "n/a");
        text += line;
    }
    std::snprintf(line, sizeof line, "peak resident memory: %ld MB\n", PeakResidentMb());
    text += line;
    return text;
}

// Linux gives the peak as VmHWM in kB; 300000 kB returns 292, rounded down. Returns 0 where the
// file or that entry is not there.
long PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kb;
            return kb / 1024;
        }
        // Drops the rest of the line, so the next word read is again a key.
        status.ignore(1 << 12, '\n');
    }
    return 0;
}
