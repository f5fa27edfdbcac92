/*
 * Checks Catmull-Rom paths on their own and as the route of a tween. The direct tests sample a
 * path by fraction of its length and measure how evenly it advances. The tween tests step frames
 * through the shared fixture and watch the target's position and facing. The first frame after a
 * tween is made shows its start, so a duration of N frames needs N + 1 to finish.
 */
#include "TweenFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tween.h"

#include <vector>

using namespace engine;
using namespace engine::tweentest;

namespace {

// Unevenly spaced, with a sharp turn: where uniform speed in the curve parameter fails most.
const std::vector<Vec3> kPoints{{0, 0, 0}, {1, 0, 0}, {1.2f, 0, 0.1f}, {5, 0, 3}, {5, 1, 8}};

// Largest relative difference from the mean.
float Spread(const std::vector<float>& values) {
    float mean = 0;
    for (float v : values)
        mean += v / static_cast<float>(values.size());
    float spread = 0;
    for (float v : values)
        spread = std::max(spread, std::abs(v - mean) / mean);
    return spread;
}

// Compares straight distances between neighbouring samples, so n samples give n - 1 steps.
float StepSpread(const std::vector<Vec3>& samples) {
    std::vector<float> steps;
    for (size_t i = 1; i < samples.size(); ++i)
        steps.push_back(glm::distance(samples[i - 1], samples[i]));
    return Spread(steps);
}

TEST(CatmullRomPathTest, PassesThroughEveryPointAtEvenSpeed) {
    for (PathType type : {PathType::Centripetal, PathType::Uniform})
        for (bool closed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(type) << " closed " << closed);
            const CatmullRomPath path(kPoints, type, closed);
            // The points are unevenly spaced, so point i does not sit at i / (n - 1);
            // FractionAtPoint gives its place along the length.
            for (size_t i = 0; i < kPoints.size(); ++i)
                ExpectNear(path.PointAt(path.FractionAtPoint(i)), kPoints[i], 1e-4f);
            EXPECT_EQ(path.PointAt(0), kPoints.front());
            // A closed path adds a stretch from the last point back to the first.
            EXPECT_EQ(path.PointAt(1), closed ? kPoints.front() : kPoints.back());
            // Length along the curve (many short chords) covered by each of 100 equal steps.
            std::vector<float> steps(100, 0.0f);
            for (int i = 0; i < 10000; ++i)
                steps[i / 100] += glm::distance(path.PointAt(i / 10000.0f), path.PointAt((i + 1) / 10000.0f));
            EXPECT_LT(Spread(steps), 0.01f);
        }
}

TEST(CatmullRomPathTest, DegenerateInputsStayFinite) {
    const CatmullRomPath repeated({{1, 2, 3}, {1, 2, 3}, {4, 2, 3}, {4, 2, 3}}, PathType::Centripetal, false);
    // Neighbouring duplicates are merged, since a segment of zero length has no direction and
    // would divide by zero.
    EXPECT_EQ(repeated.points().size(), 2u);
    ExpectNear(repeated.PointAt(0.5f), {2.5f, 2, 3});
    ExpectNear(repeated.TangentAt(0.5f), kRight);
    const CatmullRomPath single({{1, 2, 3}}, PathType::Uniform, true);
    EXPECT_EQ(single.PointAt(0.7f), Vec3(1, 2, 3));
    // A single point has no direction, so the tangent is zero rather than NaN.
    EXPECT_EQ(single.TangentAt(0.7f), Vec3(0));
    EXPECT_EQ(CatmullRomPath().PointAt(0.5f), Vec3(0));
}

using PathTweenTest = TweenTest;

TEST_F(PathTweenTest, MovesFromWhereItIsThroughThePointsAtConstantSpeedFacingAhead) {
    // The first point is left out because the tween starts from the target's own position.
    const std::vector<Vec3> through(kPoints.begin() + 1, kPoints.end());
    int completes = 0;
    Tween::Path(target, through, 2, {.orientToPath = true}).OnComplete([&] { ++completes; });
    Frames(1); // the frame it is made in shows the start
    std::vector<Vec3> samples{target->position()};
    std::vector<float> nearest(through.size(), 1e9f);
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        const Vec3 step = target->position() - samples.back();
        // A dot product of 0.98 allows about 11 degrees between the facing and the chord just
        // travelled, as the curve bends within a frame.
        EXPECT_GT(glm::dot(target->forward(), glm::normalize(step)), 0.98f) << "frame " << i;
        samples.push_back(target->position());
        for (size_t p = 0; p < through.size(); ++p)
            nearest[p] = std::min(nearest[p], glm::distance(target->position(), through[p]));
    }
    EXPECT_EQ(target->position(), through.back());
    EXPECT_EQ(completes, 1);
    EXPECT_LT(StepSpread(samples), 0.01f);
    // Speed is even, so the first step can serve as the length of any other.
    const float perFrame = glm::distance(samples[1], samples[0]);
    for (float d : nearest)
        EXPECT_LE(d, perFrame); // it passes each point within one frame's step
}

TEST_F(PathTweenTest, LookAheadFacesAPointFurtherOnAndClosedPathsComeHome) {
    target->SetPosition({0, 0, 0});
    const std::vector<Vec3> square{{4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    // The reference path lists the start explicitly, whereas the tween adds it to the three given
    // points.
    const CatmullRomPath path({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, PathType::Centripetal, true);
    Tween::Path(target, square, 1, {.closed = true, .orientToPath = true, .lookAhead = 0.1f});
    // The start frame plus 15 more is 0.25 s, a quarter of the one-second path.
    Frames(16);
    const Vec3 ahead = path.PointAt(0.25f + 0.1f) - target->position();
    EXPECT_GT(glm::dot(target->forward(), glm::normalize(ahead)), 0.999f);
    Frames(45);
    EXPECT_EQ(target->position(), Vec3(0, 0, 0));
}

TEST_F(PathTweenTest, RelativePointsAreOffsetsFromTheStartInTheParentsSpace) {
    Transform* parent = NewTransform("parent");
    parent->SetPosition({100, 0, 0});
    target->SetParent(parent, false);
    target->SetLocalPosition({1, 1, 1});
    Tween::Path(target, {{0, 0, 2}, {2, 0, 2}}, 0.5f, {.local = true}).SetRelative();
    Frames(31);
    // Both offsets count from the start, (1, 1, 1) + (2, 0, 2); chaining them would end at z = 5.
    // The parent's x of 100 does not show in local space.
    EXPECT_EQ(target->localPosition(), Vec3(3, 1, 3));
}

} // namespace
