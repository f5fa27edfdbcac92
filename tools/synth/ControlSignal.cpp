/*
 * Gives the value of a control at a moment in time, as a constant, a breakpoint line, a sine or a
 * smooth random motion. Lines and random motion remember their position between calls and only
 * move forward, which is why time must not run backwards.
 */
#include "tools/synth/ControlSignal.h"

#include <cmath>
#include <numbers>

namespace synth {

// Needs at least one point. The caller keeps segment, starting from 0, so a forward sweep does not
// search again from the start. Points (0, 0) and (2, 10) give 2.5 at 0.5 s.
double pointsAt(const std::vector<Point>& points, double seconds, size_t& segment) {
    if (seconds <= points.front().time)
        return points.front().value;
    while (segment + 1 < points.size() && points[segment + 1].time <= seconds)
        ++segment;
    if (segment + 1 >= points.size())
        return points.back().value;
    const Point& a = points[segment];
    const Point& b = points[segment + 1];
    const double span = b.time - a.time;
    return span <= 0 ? b.value : a.value + (b.value - a.value) * (seconds - a.time) / span;
}

ControlSignal::ControlSignal(const Control& control, uint64_t seed) : control_(control), random_(seed) {}

double ControlSignal::at(double seconds) {
    switch (control_.kind) {
    case Control::Kind::Constant:
        return control_.value;
    case Control::Kind::Points:
        return pointsAt(control_.points, seconds, segment_);
    case Control::Kind::Lfo: {
        // Shifts the sine into 0 to 1, so it starts midway: low 200 and high 400 give 300 at time
        // 0.
        const double s = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * control_.rate * seconds);
        return control_.low + (control_.high - control_.low) * s;
    }
    case Control::Kind::Wander:
        return wanderValue(seconds);
    }
    return control_.value;
}

// New random targets at the control's rate, joined by cosine segments so the motion has no corners.
double ControlSignal::wanderValue(double seconds) {
    const double position = seconds * control_.rate;
    const long step = static_cast<long>(std::floor(position));
    if (wanderStep_ < 0) {
        wanderFrom_ = random_.unit();
        wanderTo_ = random_.unit();
        wanderStep_ = 0;
    }
    // Draws one target per step even when a query skips several, so the curve does not depend on
    // how often it is sampled.
    while (wanderStep_ < step) {
        wanderFrom_ = wanderTo_;
        wanderTo_ = random_.unit();
        ++wanderStep_;
    }
    const double f = position - static_cast<double>(step);
    const double eased = 0.5 - 0.5 * std::cos(std::numbers::pi * f);
    const double s = wanderFrom_ + (wanderTo_ - wanderFrom_) * eased;
    return control_.low + (control_.high - control_.low) * s;
}

} // namespace synth
