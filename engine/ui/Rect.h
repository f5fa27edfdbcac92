#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

// An axis-aligned rectangle: x, y is the bottom-left corner (y up).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // Half-open, so two rects sharing an edge never both claim a point on it.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // The overlap of two rects; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& o) const {
        const Vec2 lo = glm::max(min(), o.min());
        const Vec2 hi = glm::max(lo, glm::min(max(), o.max()));
        return FromMinMax(lo, hi);
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine
