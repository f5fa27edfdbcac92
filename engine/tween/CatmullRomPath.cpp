/*
 * Builds a smooth curve through a list of points and answers queries by distance travelled instead
 * of raw curve parameter. The constructor merges repeated points, prepares one segment per pair of
 * neighbours, then walks the segments to fill a table of running arc lengths. A query turns its
 * fraction into a distance, searches the table for the segment and parameter, and evaluates the
 * curve there. The segments must exist before the table is filled, and the queries only read what
 * the constructor stored.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Enough that the speed along a segment varies by well under a percent between samples.
constexpr size_t kSamples = 64;
constexpr float kSamePoint = 1e-6f;

} // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, PathType type, bool closed) {
    for (const Vec3& p : points)
        if (points_.empty() || glm::distance(points_.back(), p) > kSamePoint)
            points_.push_back(p);
    // A closed list that repeats its first point at the end drops the repeat, because the closing
    // segment already leads back there.
    if (closed && points_.size() > 1 && glm::distance(points_.back(), points_.front()) <= kSamePoint)
        points_.pop_back();
    closed_ = closed && points_.size() > 1;
    // Three points give two segments when open and three when closed. Fewer than two points give
    // none, and PointAt then returns the single point.
    const size_t count = points_.size() < 2 ? 0 : closed_ ? points_.size() : points_.size() - 1;
    const float alpha = type == PathType::Centripetal ? 0.5f : 0.0f;
    for (size_t s = 0; s < count; ++s)
        segments_.push_back(MakeSegment(static_cast<long>(s), alpha));
    lengths_.assign(1, 0.0f);
    lengths_.reserve(count * kSamples + 1);
    for (size_t s = 0; s < count; ++s) {
        Vec3 previous = Evaluate(s, 0);
        for (size_t i = 1; i <= kSamples; ++i) {
            const Vec3 p = Evaluate(s, static_cast<float>(i) / kSamples);
            lengths_.push_back(lengths_.back() + glm::distance(previous, p));
            previous = p;
        }
    }
}

Vec3 CatmullRomPath::Control(long index) const {
    const long n = static_cast<long>(points_.size());
    // The second modulo is needed because % keeps the sign of a negative index: with four points,
    // -1 becomes 3.
    if (closed_)
        return points_[static_cast<size_t>(((index % n) + n) % n)];
    // Open ends continue in a straight line, so the curve starts and ends heading along its
    // first and last legs.
    if (index < 0)
        return 2.0f * points_[0] - points_[1];
    if (index >= n)
        return 2.0f * points_[static_cast<size_t>(n - 1)] - points_[static_cast<size_t>(n - 2)];
    return points_[static_cast<size_t>(index)];
}

CatmullRomPath::Segment CatmullRomPath::MakeSegment(long index, float alpha) const {
    Segment g{Control(index - 1), Control(index), Control(index + 1), Control(index + 2), 0, 0, 0};
    // Knots spaced by distance to the power alpha: 0.5 is centripetal, 0 uniform.
    auto knot = [&](const Vec3& a, const Vec3& b) {
        return std::max(std::pow(glm::distance(a, b), alpha), kSamePoint);
    };
    g.t1 = knot(g.p0, g.p1);
    g.t2 = g.t1 + knot(g.p1, g.p2);
    g.t3 = g.t2 + knot(g.p2, g.p3);
    return g;
}

Vec3 CatmullRomPath::Evaluate(size_t segment, float t) const {
    const Segment& g = segments_[segment];
    // The ends return the control points themselves, so neighbouring segments meet without
    // rounding error.
    if (t <= 0)
        return g.p1;
    if (t >= 1)
        return g.p2;
    // Barry and Goldman's pyramid.
    const float t1 = g.t1, t2 = g.t2, t3 = g.t3;
    const float u = t1 + (t2 - t1) * t;
    const Vec3 a1 = (t1 - u) / t1 * g.p0 + u / t1 * g.p1;
    const Vec3 a2 = (t2 - u) / (t2 - t1) * g.p1 + (u - t1) / (t2 - t1) * g.p2;
    const Vec3 a3 = (t3 - u) / (t3 - t2) * g.p2 + (u - t2) / (t3 - t2) * g.p3;
    const Vec3 b1 = (t2 - u) / t2 * a1 + u / t2 * a2;
    const Vec3 b2 = (t3 - u) / (t3 - t1) * a2 + (u - t1) / (t3 - t1) * a3;
    return (t2 - u) / (t2 - t1) * b1 + (u - t1) / (t2 - t1) * b2;
}

void CatmullRomPath::Locate(float s, size_t& segment, float& t) const {
    // Searching from the second entry keeps sample at 1 or more, so there is an entry before it. A
    // distance halfway between entries 3 and 4 gives sample 4, within 0.5 and t = 3.5 / 64 on
    // segment 0.
    const auto it = std::upper_bound(lengths_.begin() + 1, lengths_.end(), s);
    const size_t sample = std::min(static_cast<size_t>(it - lengths_.begin()), lengths_.size() - 1);
    const float before = lengths_[sample - 1], after = lengths_[sample];
    const float within = after > before ? std::clamp((s - before) / (after - before), 0.0f, 1.0f) : 0.0f;
    segment = (sample - 1) / kSamples;
    t = (static_cast<float>((sample - 1) % kSamples) + within) / kSamples;
}

float CatmullRomPath::WrapFraction(float u) const {
    if (!std::isfinite(u))
        return 0;
    // Here 1.25 becomes 0.25 and -0.25 becomes 0.75, while exactly 1 is kept.
    if (closed_ && (u < 0 || u > 1))
        return u - std::floor(u);
    return std::clamp(u, 0.0f, 1.0f);
}

Vec3 CatmullRomPath::PointAt(float u) const {
    if (points_.empty())
        return Vec3(0);
    if (segmentCount() == 0)
        return points_[0];
    u = WrapFraction(u);
    if (u <= 0)
        return points_.front();
    if (u >= 1)
        return closed_ ? points_.front() : points_.back();
    size_t segment;
    float t;
    Locate(u * length(), segment, t);
    return Evaluate(segment, t);
}

Vec3 CatmullRomPath::TangentAt(float u) const {
    if (segmentCount() == 0 || length() <= 0)
        return Vec3(0);
    // A short chord around u; at an open end it looks inwards only.
    const float h = std::min(1e-3f, 0.5f / static_cast<float>(kSamples * segmentCount()));
    float a = u - h, b = u + h;
    // Each end of the chord is clamped so that its width stays 2h: at u = 0 it runs from 0 to 2h.
    if (!closed_) {
        a = std::clamp(a, 0.0f, 1.0f - 2 * h);
        b = std::clamp(b, 2 * h, 1.0f);
    }
    const Vec3 d = PointAt(b) - PointAt(a);
    const float len = glm::length(d);
    return len > 1e-9f ? d / len : Vec3(0);
}

float CatmullRomPath::FractionAtPoint(size_t index) const {
    if (length() <= 0 || index >= points_.size())
        return 0;
    // Each segment adds kSamples entries after the leading zero, so point 2 sits at entry 128.
    return lengths_[index * kSamples] / length();
}

} // namespace engine
