#pragma once

#include "tools/synth/Random.h"
#include "tools/synth/Recipe.h"

#include <vector>

namespace synth {

// Evaluates a Control over time; queries must come in non-decreasing time order.
class ControlSignal {
public:
    ControlSignal(const Control& control, uint64_t seed);
    double at(double seconds);
    bool isConstant() const { return control_.kind == Control::Kind::Constant; }

private:
    double wanderValue(double seconds);

    Control control_;
    size_t segment_ = 0;
    Random random_;
    double wanderFrom_ = 0;
    double wanderTo_ = 0;
    long wanderStep_ = -1;
};

// Value of a breakpoint line at a time: linear between points, held before the first and after the last.
double pointsAt(const std::vector<Point>& points, double seconds, size_t& segment);

} // namespace synth
