#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

AnimationCurve Curve(CurveInterpolation interpolation, std::vector<std::pair<float, float>> keys) {
    AnimationCurve curve;
    curve.interpolation = interpolation;
    for (auto [t, v] : keys)
        curve.keys.push_back({t, Vec4(v, 0, 0, 0)});
    return curve;
}

struct SampleCase {
    const char* what;
    CurveInterpolation interpolation;
    bool loop;
    float t;
    float expected;
};

TEST(CurveTest, SamplesBetweenAndAroundKeys) {
    // Keys 0 -> 10 -> 0 at 0, 1, 2 s.
    const SampleCase cases[] = {
        {"linear halfway", CurveInterpolation::Linear, false, 0.5f, 5},
        {"linear on a key", CurveInterpolation::Linear, false, 1, 10},
        {"linear quarter of the second segment", CurveInterpolation::Linear, false, 1.25f, 7.5f},
        {"smooth passes through its keys", CurveInterpolation::Smooth, false, 1, 10},
        // Flat end tangent, zero slope at the peak: the Hermite basis gives 0.5 * 10 at the midpoint.
        {"smooth halfway, at rest at both ends", CurveInterpolation::Smooth, false, 0.5f, 5},
        {"smooth eases out of the first key", CurveInterpolation::Smooth, false, 0.1f, 0.28f},
        {"held after the last key", CurveInterpolation::Linear, false, 3, 0},
    };
    for (const auto& c : cases) {
        const AnimationCurve curve = Curve(c.interpolation, {{0, 0}, {1, 10}, {2, 0}});
        EXPECT_NEAR(curve.Sample(c.t, c.loop, 2).x, c.expected, 1e-3f) << c.what;
    }
}

TEST(CurveTest, SmoothCurveUsesCatmullRomTangentsInside) {
    // Keys on a straight line: Catmull-Rom tangents keep the inner segment exactly linear.
    const AnimationCurve curve = Curve(CurveInterpolation::Smooth, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    for (float t : {1.1f, 1.5f, 1.9f})
        EXPECT_NEAR(curve.Sample(t, false, 3).x, t, 1e-4f);
}

TEST(CurveTest, LoopingSmoothCurveFlowsThroughTheSeam) {
    // Either side of the seam the curve moves the same way and at the same rate, with no kink; the
    // tangent there comes from the keys before the end and after the start (here it is not flat).
    const AnimationCurve curve = Curve(CurveInterpolation::Smooth, {{0, 0}, {0.25f, 1}, {0.5f, 2}, {1, 0}});
    const float h = 1e-3f;
    const float slopeBefore = (curve.Sample(1.0f, true, 1).x - curve.Sample(1.0f - h, true, 1).x) / h;
    const float slopeAfter = (curve.Sample(h, true, 1).x - curve.Sample(0, true, 1).x) / h;
    EXPECT_NEAR(slopeBefore, slopeAfter, 0.15f);
    EXPECT_LT(slopeAfter, -1.0f);
    EXPECT_NEAR(curve.Sample(0, true, 1).x, curve.Sample(1, true, 1).x, 1e-5f);
}

TEST(CurveTest, LoopWithoutAKeyAtTheEndBlendsBackToTheFirstKey) {
    const AnimationCurve curve = Curve(CurveInterpolation::Linear, {{0, 0}, {0.5f, 10}});
    EXPECT_NEAR(curve.Sample(0.75f, true, 1).x, 5, 1e-4f);
    EXPECT_NEAR(curve.Sample(0.75f, false, 1).x, 10, 1e-4f);
}

} // namespace
} // namespace engine
