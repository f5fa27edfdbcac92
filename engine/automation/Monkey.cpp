/*
 * Drives the game with random gestures until a set number of frames has run or a check fails. Run
 * asks Next for a gesture, feeds its frames to Input one at a time, and calls StepChecked after
 * each, which steps the game and tests the frame time and the invariants. Every choice draws from
 * the one generator random_, so adding, removing or reordering a draw changes all later play for a
 * given seed.
 */
#include "engine/automation/Monkey.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <chrono>
#include <cmath>
#include <sstream>

namespace engine {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
} // namespace

Monkey::Monkey(Engine& engine, unsigned seed) : engine_(engine), random_(seed) {}

void Monkey::AddInvariant(std::string name, Invariant invariant) {
    invariants_.emplace_back(std::move(name), std::move(invariant));
}

Vec2 Monkey::RandomPoint() {
    std::uniform_real_distribution<float> x(0, static_cast<float>(Screen::width()));
    std::uniform_real_distribution<float> y(0, static_cast<float>(Screen::height()));
    return {x(random_), y(random_)};
}

// Gathers points from every registered source, drops those off screen, and picks one uniformly.
// One time in five, or when none is left, it takes a random screen point instead, so empty areas
// get pressed too.
Vec2 Monkey::PickPoint() {
    std::vector<Vec2> points;
    for (auto& c : candidates_)
        c(points);
    // The range test is written as a negated "inside" check, so a point with a NaN coordinate is
    // removed as well.
    std::erase_if(points, [](const Vec2& p) {
        return !(p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) &&
                 p.y < static_cast<float>(Screen::height()));
    });
    std::uniform_real_distribution<float> chance(0, 1);
    if (points.empty() || chance(random_) < 0.2f)
        return RandomPoint();
    std::uniform_int_distribution<size_t> pick(0, points.size() - 1);
    return points[pick(random_)];
}

// One draw from 0 to 99 selects the gesture by cumulative limits: 55% taps, 17% drags, 8% holds,
// 7% circles, 6% pinches and 7% back presses. For example, 71 is a drag and 72 a hold. Each touch
// gesture ends with an empty frame that lifts the fingers.
Monkey::Gesture Monkey::Next(Summary& s) {
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int> length(6, 40);
    Gesture g;
    const int k = kind(random_);
    const Vec2 a = PickPoint();
    if (k < 55) { // tap
        ++s.taps;
        g.frames = {{a}, {}};
    } else if (k < 72) { // drag towards another interesting point
        ++s.drags;
        const Vec2 b = PickPoint();
        const int n = length(random_);
        g.frames.push_back({a});
        for (int i = 1; i <= n; ++i)
            g.frames.push_back({glm::mix(a, b, static_cast<float>(i) / static_cast<float>(n))});
        g.frames.push_back({});
    } else if (k < 80) { // hold
        ++s.holds;
        // Holds last 12 to 80 frames, at most about 1.3 seconds.
        g.frames.assign(static_cast<size_t>(length(random_) * 2), {a});
        g.frames.push_back({});
    } else if (k < 87) { // circle
        ++s.circles;
        std::uniform_real_distribution<float> degrees(-540, 540);
        const float total = degrees(random_);
        const int n = length(random_);
        // Both ends are included, so n steps give n + 1 points, starting 100 pixels to the right
        // of a.
        for (int i = 0; i <= n; ++i) {
            const float r = glm::radians(total * static_cast<float>(i) / static_cast<float>(n));
            g.frames.push_back({a + 100.0f * Vec2(std::cos(r), std::sin(r))});
        }
        g.frames.push_back({});
    } else if (k < 93) { // pinch in or out about the centre
        ++s.pinches;
        const Vec2 c(static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2);
        const bool out = kind(random_) < 50;
        for (int i = 0; i <= 20; ++i) {
            const float d = glm::mix(out ? 60.0f : 260.0f, out ? 260.0f : 60.0f, static_cast<float>(i) / 20);
            g.frames.push_back({c - Vec2(d, 0), c + Vec2(d, 0)});
        }
        g.frames.push_back({});
    } else {
        ++s.backs;
        g.back = true;
        g.frames = {{}};
    }
    // A pause after each gesture lets animations and flights run as a player's would.
    std::uniform_int_distribution<int> pause(0, 45);
    // Up to 45 idle frames, or 0.75 seconds.
    for (int i = pause(random_); i > 0; --i)
        g.frames.push_back({});
    return g;
}

// Times only the step, not the invariant checks. A frame over budget fails before the invariants
// are looked at, so its message wins over theirs.
bool Monkey::StepChecked(Summary& s) {
    const auto start = std::chrono::steady_clock::now();
    if (stepper_)
        stepper_();
    else
        engine_.Step(kFrame);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++s.frames;
    s.slowestFrameMs = std::max(s.slowestFrameMs, ms);
    if (ms > frameBudgetMs) {
        std::ostringstream why;
        why << "frame " << s.frames << " took " << ms << " ms (budget " << frameBudgetMs << " ms)";
        s.failure = why.str();
        return false;
    }
    for (auto& [name, check] : invariants_)
        if (auto problem = check()) {
            s.failure = name + ": " + *problem + " (frame " + std::to_string(s.frames) + ")";
            return false;
        }
    return true;
}

Monkey::Summary Monkey::Run(double seconds) {
    Summary s;
    // Rounding matters because kFrame as a float is slightly above 1/60: 10 seconds divides to
    // just under 600, which truncation would turn into 599.
    const int totalFrames = static_cast<int>(std::lround(seconds / kFrame));
    const int warmUpFrames = totalFrames / 10;
    Input& input = engine_.Service<Input>();
    // Shared by both exits. A growth failure is recorded only when nothing failed earlier, so the
    // first cause is kept.
    auto finish = [&]() -> Summary {
        if (memoryProbe) {
            s.memoryAtEndKb = memoryProbe();
            const long growth = s.memoryAtEndKb - s.memoryAfterWarmUpKb;
            if (s.failure.empty() && maxGrowthKb > 0 && growth > maxGrowthKb)
                s.failure = "resident memory grew by " + std::to_string(growth) + " KiB after the warm-up";
        }
        return s;
    };
    while (s.frames < totalFrames) {
        Gesture g = Next(s);
        if (g.back)
            input.PressKey(Key::Back);
        for (const auto& fingers : g.frames) {
            InputFrame frame;
            for (size_t i = 0; i < fingers.size(); ++i)
                frame.fingers.push_back({static_cast<int>(i), fingers[i]});
            input.Feed(frame);
            const bool ok = StepChecked(s);
            // Measured once, when the frame count reaches a tenth of the run: frame 60 of 600.
            if (memoryProbe && s.frames == warmUpFrames)
                s.memoryAfterWarmUpKb = memoryProbe();
            // The frame limit can cut a gesture off halfway, with its fingers still down.
            if (!ok || s.frames >= totalFrames)
                return finish();
        }
    }
    return finish();
}

std::string Monkey::Summary::Line(unsigned seed) const {
    std::ostringstream out;
    out << "monkey: seed " << seed << ", " << frames << " frames (" << frames / 60.0 << " s), " << taps
        << " taps, " << drags << " drags, " << holds << " holds, " << circles << " circles, " << pinches
        << " pinches, " << backs << " back presses, slowest frame " << slowestFrameMs << " ms";
    if (memoryAtEndKb > 0)
        out << ", resident memory " << memoryAfterWarmUpKb << " KiB after warm-up, " << memoryAtEndKb
            << " KiB at the end";
    out << ": " << (failure.empty() ? "passed" : "FAILED: " + failure);
    return out.str();
}

} // namespace engine
