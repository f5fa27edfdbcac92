/*
 * Pins DragMath results to fixed numbers, with plain values and no engine or scene. SmoothDamp is
 * fed its own position and velocity back frame after frame, then tried with steps that would
 * overshoot or divide by zero. The line, ratio and snap helpers are checked at their degenerate
 * inputs as well as ordinary ones.
 */
#include "game/puzzles/DragMath.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

TEST(SmoothDamp, FollowsTheCriticallyDampedCurveAtFixedSteps) {
    // From 0 towards 1 with a smoothing time of 0.1 s at 60 frames a second.
    struct Sample {
        int frame;
        float position;
        float speed;
    };
    const Sample samples[] = {{1, 0.0444592f, 4.7777040f},
                              {2, 0.1440079f, 6.8479368f},
                              {3, 0.2638582f, 7.3614184f},
                              {10, 0.8451443f, 2.3823950f},
                              {30, 0.9994980f, 0.0091274f}};
    Vec3 position(0), velocity(0);
    int frame = 0;
    // Samples build on each other, so their frames must ascend: going from frame 3 to 10 runs
    // seven more steps on the same position and velocity.
    for (const Sample& s : samples) {
        while (frame < s.frame) {
            position = DragMath::SmoothDamp(position, Vec3(1, 0, 0), velocity, 0.1f, 1.0f / 60.0f);
            ++frame;
        }
        EXPECT_NEAR(position.x, s.position, 1e-5f) << "frame " << s.frame;
        EXPECT_NEAR(velocity.x, s.speed, 1e-4f) << "frame " << s.frame;
        EXPECT_EQ(position.y, 0);
    }
}

TEST(SmoothDamp, NeverOvershootsAndHandlesDegenerateSteps) {
    Vec3 velocity(50, 0, 0); // already flying fast towards the target
    // At speed 50 a step of 0.1 s could cover 5 units with 0.1 left to go. The result must be the
    // exact target, with the velocity cleared so the next frame does not carry on past it.
    Vec3 at = DragMath::SmoothDamp(Vec3(0.9f, 0, 0), Vec3(1, 0, 0), velocity, 0.1f, 0.1f);
    EXPECT_EQ(at, Vec3(1, 0, 0));
    EXPECT_EQ(velocity, Vec3(0));

    velocity = Vec3(0);
    EXPECT_EQ(DragMath::SmoothDamp(Vec3(0), Vec3(2, 3, 4), velocity, 0, 1.0f / 60.0f), Vec3(2, 3, 4))
        << "no smoothing time arrives at once";
    EXPECT_EQ(DragMath::SmoothDamp(Vec3(5), Vec3(0), velocity, 0.1f, 0), Vec3(5)) << "a frame of no time";
}

TEST(DragMath, DegenerateLinesGiveTheStartAndNoNaN) {
    EXPECT_EQ(DragMath::ProjectOntoLine(Vec3(3, 4, 5), Vec3(1, 1, 1), Vec3(0)), Vec3(1, 1, 1));
    // The third argument is a direction, not a second point: the offset (2, 4, 5) dotted with (2,
    // 0, 0) gives 4, over a squared length of 4 is 1, so x = 1 + 2.
    EXPECT_EQ(DragMath::ProjectOntoLine(Vec3(3, 4, 5), Vec3(1, 0, 0), Vec3(2, 0, 0)), Vec3(3, 0, 0));
    EXPECT_EQ(DragMath::Ratio(2, 0), 0);
    EXPECT_EQ(DragMath::Ratio(1, 4), 0.25f);
}

TEST(DragMath, EvenSnapPositionsIncludeBothEnds) {
    EXPECT_EQ(DragMath::EvenSnapPositions(3), (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(DragMath::EvenSnapPositions(2), (std::vector<float>{0, 1}));
    EXPECT_EQ(DragMath::EvenSnapPositions(1), (std::vector<float>{0}));
    EXPECT_TRUE(DragMath::EvenSnapPositions(0).empty());
}

} // namespace
