/*
 * Reduces the collected frame times to one line of text per kind of work. The game step line is
 * present even with no samples, while the drawing line appears once something was drawn.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes the samples by value because it sorts them; the order gives both the percentile and, at
// the back, the maximum. An empty list returns early, before the division by its size.
std::string Describe(const char* what, std::vector<FrameStats::Clock::duration> samples) {
    std::string line = std::string(what) + ": " + std::to_string(samples.size()) + " frames";
    if (samples.empty())
        return line;
    std::ranges::sort(samples);
    auto micros = [](FrameStats::Clock::duration d) {
        return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(d).count()) + " us";
    };
    FrameStats::Clock::duration total{};
    for (auto d : samples)
        total += d;
    // Nearest rank, less one for the index: 150 samples give ceil(148.5) - 1 = 148, the 149th
    // smallest, and a single sample gives index 0.
    const auto p99 = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(samples.size()))) - 1;
    return line + ", mean " + micros(total / static_cast<long>(samples.size())) + ", p99 " +
           micros(samples[p99]) + ", max " + micros(samples.back());
}

} // namespace

std::string FrameStats::Summary() const {
    std::string text = Describe("game step", steps_);
    if (!draws_.empty())
        text += "\n" + Describe("drawing", draws_);
    return text;
}
