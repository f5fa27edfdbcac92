/*
 * Turns the text of recipe values into numbers, breakpoint lists and controls. parseControl
 * chooses the form from the shape of the text, and a numeric field ends in parseNumber unless it
 * reads as a pitch name. The caller's label is passed down and gains a suffix such as "rate" or
 * "time", so the message names the field that failed.
 */
#include "tools/synth/RecipeValues.h"

#include "tools/synth/Notes.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace synth {

// The whole text must be consumed, so "3x" and "3 " both throw. from_chars also accepts "inf" and
// "nan", hence the finite check.
double parseNumber(std::string_view text, const std::string& what) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        throw std::invalid_argument("bad " + what + " '" + std::string(text) + "'");
    return value;
}

double parseFrequencyOrNumber(std::string_view text, const std::string& what) {
    if (auto frequency = pitchFrequency(text))
        return *frequency;
    return parseNumber(text, what);
}

std::vector<Point> parsePoints(const std::string& text, const std::string& what) {
    std::vector<Point> result;
    std::istringstream stream(text);
    std::string pair;
    while (std::getline(stream, pair, ',')) {
        const size_t colon = pair.find(':');
        if (colon == std::string::npos)
            throw std::invalid_argument("bad " + what + " point '" + pair + "' (want time:value)");
        const std::string_view view(pair);
        Point p{parseNumber(view.substr(0, colon), what + " time"),
                parseFrequencyOrNumber(view.substr(colon + 1), what + " value")};
        // Equal times pass: "0:1,2:1,2:0" is accepted and holds two values at time 2.
        if (p.time < 0 || (!result.empty() && p.time < result.back().time))
            throw std::invalid_argument(what + " times must be positive and in order");
        result.push_back(p);
    }
    if (result.empty())
        throw std::invalid_argument("empty " + what);
    return result;
}

Control parseControl(const std::string& text, const std::string& what) {
    Control c;
    // The prefixes are tried before the colon test below, which would otherwise take "lfo:2:0:1"
    // for points.
    for (const std::string prefix : {"lfo:", "wander:"}) {
        if (text.rfind(prefix, 0) != 0)
            continue;
        std::istringstream stream(text.substr(prefix.size()));
        std::string rate, low, high, extra;
        // Three reads must succeed and a fourth must fail: "lfo:0.5:200" lacks a high value,
        // "lfo:0.5:200:800:9" has a part too many.
        if (!std::getline(stream, rate, ':') || !std::getline(stream, low, ':') ||
            !std::getline(stream, high, ':') || std::getline(stream, extra, ':'))
            throw std::invalid_argument("bad " + what + " '" + text + "' (want " + prefix + "rate:low:high)");
        c.kind = prefix == "lfo:" ? Control::Kind::Lfo : Control::Kind::Wander;
        c.rate = parseNumber(rate, what + " rate");
        c.low = parseFrequencyOrNumber(low, what);
        c.high = parseFrequencyOrNumber(high, what);
        if (c.rate <= 0)
            throw std::invalid_argument(what + " rate must be above 0");
        return c;
    }
    if (text.find(':') != std::string::npos) {
        c.kind = Control::Kind::Points;
        c.points = parsePoints(text, what);
        return c;
    }
    c.value = parseFrequencyOrNumber(text, what);
    return c;
}

} // namespace synth
