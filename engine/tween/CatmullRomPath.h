#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

enum class PathType {
    Centripetal, // no cusps or self-loops between close points; the usual choice
    Uniform,
};

// A Catmull-Rom curve through a list of points, measured by arc length so that moving along it
// at an even rate gives an even speed.  An open curve runs from the first point to the last; a
// closed one returns to the first.  Repeated neighbouring points are merged.
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    CatmullRomPath(std::vector<Vec3> points, PathType type, bool closed);

    float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    bool closed() const { return closed_; }
    const std::vector<Vec3>& points() const { return points_; }

    // The point at fraction u of the length (clamped to [0, 1]; wrapped when closed).  Exactly
    // the first point at 0 and the last (or first, when closed) at 1.
    Vec3 PointAt(float u) const;
    // Unit direction of travel at fraction u; zero for a path of one point.
    Vec3 TangentAt(float u) const;
    // Fraction of the length at which the curve passes through points()[index].
    float FractionAtPoint(size_t index) const;

private:
    // The four control points of a stretch between two points, with their knots (t0 is 0).
    struct Segment {
        Vec3 p0, p1, p2, p3;
        float t1, t2, t3;
    };

    size_t segmentCount() const { return segments_.size(); }
    Vec3 Control(long index) const;
    Segment MakeSegment(long index, float alpha) const;
    // Point at parameter t in [0, 1] on a segment.
    Vec3 Evaluate(size_t segment, float t) const;
    // Segment and parameter at arc length s.
    void Locate(float s, size_t& segment, float& t) const;
    float WrapFraction(float u) const;

    std::vector<Vec3> points_;
    bool closed_ = false;
    std::vector<Segment> segments_;
    // Arc length from the start at each sample; kSamples samples per segment.
    std::vector<float> lengths_;
};

} // namespace engine
