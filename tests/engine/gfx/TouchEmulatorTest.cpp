/*
 * Feeds mouse and wheel events to the emulator and checks the touch points that Frame reports for
 * them. Events gather between frames, and Frame turns them into phases, positions and deltas. A
 * plain left drag acts as one finger, while a right drag, a Ctrl drag and the wheel act as two.
 * Time is passed in as seconds, so the tests need no real clock.
 */
#include "engine/gfx/TouchEmulator.h"

#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

using Button = TouchEmulator::Button;

TEST(TouchEmulator, AClickWithinOneFrameStillBeginsAndEnds) {
    TouchEmulator touches;
    touches.ButtonDown(Button::Left, {10, 20}, false);
    // Press and release both arrive before the first Frame. The end has to wait for the second
    // one, or the touch would never be seen to begin. The third shows that it is reported as ended
    // only once.
    touches.ButtonUp(Button::Left, {10, 20});
    const auto first = touches.Frame(0.0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].phase, TouchPhase::Began);
    EXPECT_EQ(first[0].position, glm::vec2(10, 20));
    const auto second = touches.Frame(0.016);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(touches.Frame(0.033).empty());
}

TEST(TouchEmulator, ALeftDragIsOneMovingFinger) {
    TouchEmulator touches;
    touches.ButtonDown(Button::Left, {10, 20}, false);
    // This frame uses up Began, so that the next ones can report Stationary and Moved.
    touches.Frame(0.0);
    EXPECT_EQ(touches.Frame(0.01)[0].phase, TouchPhase::Stationary);
    touches.MouseMoved({15, 18});
    const auto moved = touches.Frame(0.02);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
    // The delta is counted from the last reported position: 15 - 10 and 18 - 20.
    EXPECT_EQ(moved[0].delta, glm::vec2(5, -2));
}

TEST(TouchEmulator, ARightDragPansTwoFingersTogether) {
    TouchEmulator touches;
    touches.ButtonDown(Button::Right, {100, 100}, false);
    const auto began = touches.Frame(0.0);
    ASSERT_EQ(began.size(), 2u);
    // The first finger is the left one, which Spread relies on for a positive result.
    EXPECT_EQ(began[1].position.x - began[0].position.x, TouchEmulator::kFingerSpacing);
    touches.MouseMoved({110, 90});
    const auto moved = touches.Frame(0.02);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].delta, glm::vec2(10, -10));
    // Equal deltas keep the spacing constant, which makes this a pan and not a pinch.
    EXPECT_EQ(moved[1].delta, glm::vec2(10, -10));
    touches.ButtonDown(Button::Left, {0, 0}, false); // ignored mid-gesture
    touches.ButtonUp(Button::Right, {110, 90});
    const auto ended = touches.Frame(0.03);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
}

// Uses at() so that a frame with fewer than two touches throws instead of reading past the end.
float Spread(const std::vector<TouchPoint>& t) {
    return t.at(1).position.x - t.at(0).position.x;
}

TEST(TouchEmulator, TheWheelPinchesAboutThePointerAndEndsWhenItStops) {
    TouchEmulator touches;
    touches.Wheel(1.0f, {200, 200}, 0.0);
    const auto began = touches.Frame(0.0);
    ASSERT_EQ(began.size(), 2u);
    EXPECT_EQ(began[0].phase, TouchPhase::Began);
    touches.Wheel(2.0f, {200, 200}, 0.05);
    const auto spread = touches.Frame(0.05);
    // Notches add up over the gesture: 1 from the first event and 2 from the second.
    EXPECT_EQ(Spread(spread), TouchEmulator::kFingerSpacing + 3 * TouchEmulator::kPinchPerNotch);
    EXPECT_EQ((spread[0].position.x + spread[1].position.x) / 2, 200.0f);
    // A wheel has no release event, so the gesture ends once kWheelGestureEnd has passed since the
    // last notch, at 0.05. The extra 0.01 steps clear of the limit.
    const auto ended = touches.Frame(0.05 + TouchEmulator::kWheelGestureEnd + 0.01);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
}

TEST(TouchEmulator, CtrlDragPinchesByVerticalMovement) {
    TouchEmulator touches;
    touches.ButtonDown(Button::Left, {300, 300}, true);
    const float start = Spread(touches.Frame(0.0));
    // Moving from y 300 to 280 brings the fingers together; x stays the same, so only the vertical
    // part can cause it.
    touches.MouseMoved({300, 280});
    EXPECT_LT(Spread(touches.Frame(0.02)), start);
}

TEST(TouchEmulator, CancelEndsAGestureInProgress) {
    TouchEmulator touches;
    touches.ButtonDown(Button::Left, {1, 1}, false);
    touches.Frame(0.0);
    touches.CancelAll();
    // A cancelled touch still reports Ended in the next frame, so whoever follows it is not left
    // with a finger held down.
    EXPECT_EQ(touches.Frame(0.01).at(0).phase, TouchPhase::Ended);
    touches.ButtonUp(Button::Left, {1, 1}); // the late release changes nothing
    EXPECT_TRUE(touches.Frame(0.02).empty());
}

} // namespace
} // namespace engine::gfx
