/*
 * Checks how two-finger input becomes gesture events: begin, end, pinch and sideways move. Tests
 * feed finger positions one frame at a time, and a listener turns the events that come back into
 * short strings, which are compared or counted. The recogniser keeps static state such as
 * inGesture, so the fixture resets it and the event manager both before and after a test.
 */
#include "game/player/Gestures.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/EventManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using GestureEvent = EventManager::GestureEventType;

// Record is a plain function without access to the fixture, so it reaches the running test's list
// through this pointer, which SetUp sets before adding the listener.
std::vector<std::string>* recorded = nullptr;

void Record(GestureEvent type, EventPayload data) {
    switch (type) {
    case GestureEvent::BeginGesture:
        recorded->push_back("begin");
        break;
    case GestureEvent::EndGesture:
        recorded->push_back("end");
        break;
    case GestureEvent::PinchZoomOut:
        recorded->push_back("pinch");
        break;
    case GestureEvent::Moved:
        // The cast cuts off decimals, so a move of -10 pixels reads "moved -10".
        recorded->push_back("moved " + std::to_string(static_cast<int>(data.AsFloat())));
        break;
    }
}

struct GesturesTest : ::testing::Test {
    engine::Engine engine;
    Gestures* gestures = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        EventManager::ResetForTests();
        Gestures::ResetStatics();
        recorded = &events;
        EventManager::OnGestureEvent.Add(&Record);
        gestures = engine::GameObject::Create("Gestures")->AddComponent<Gestures>();
        gestures->Init();
    }
    void TearDown() override {
        EventManager::ResetForTests();
        Gestures::ResetStatics();
    }
    // One frame with these fingers down (x, y pairs).
    void Fingers(std::vector<engine::Vec2> at) {
        engine::InputFrame frame;
        for (size_t i = 0; i < at.size(); ++i)
            frame.fingers.push_back({static_cast<int>(i), at[i]});
        engine.Service<engine::Input>().Feed(frame);
        engine.Step(1 / 60.f);
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

TEST_F(GesturesTest, ClosingInByMoreThanTheThresholdPinchesOncePerGesture) {
    Fingers({{400, 300}, {700, 300}});
    Fingers({{450, 300}, {649, 300}}); // 101 px closer
    // The gap shrinks further, from 199 to 60, but this gesture has already had its pinch.
    Fingers({{500, 300}, {560, 300}});
    EXPECT_EQ(Count("pinch"), 1);
    EXPECT_TRUE(Gestures::inGesture);
    // Dropping to one finger is enough to end the gesture.
    Fingers({{500, 300}});
    EXPECT_EQ(events.back(), "end");
    EXPECT_FALSE(Gestures::inGesture);
}

TEST_F(GesturesTest, ClosingInByExactlyTheThresholdIsNoPinch) {
    Fingers({{400, 300}, {700, 300}});
    // The gap goes from 300 to 200, exactly 100 closer, and the comparison is strict.
    Fingers({{450, 300}, {650, 300}});
    EXPECT_EQ(Count("pinch"), 0);
}

TEST_F(GesturesTest, MovingTogetherReportsTheFirstFingersSteps) {
    Fingers({{400, 300}, {600, 300}});
    // Drops the begin event so that only moves are compared.
    events.clear();
    Fingers({{390, 300}, {590, 300}});
    // Moves are reported per frame, not from the start: 400 to 390 gives -10, then 390 to 370
    // gives -20.
    Fingers({{370, 300}, {570, 300}});
    EXPECT_EQ(events, (std::vector<std::string>{"moved -10", "moved -20"}));
    // Spreading by the threshold in one frame is no sideways drag.
    Fingers({{370, 300}, {620, 300}});
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(GesturesTest, ADisabledRecogniserStartsNothingButLetsARunningGestureEnd) {
    gestures->Enable(false);
    Fingers({{400, 300}, {700, 300}});
    EXPECT_FALSE(Gestures::inGesture);
    EXPECT_TRUE(events.empty());

    // Fingers are lifted before enabling again, so that the next touch is a new one.
    Fingers({});
    gestures->Enable(true);
    Fingers({{400, 300}, {700, 300}});
    gestures->Enable(false);
    // Disabled in mid-gesture, yet the gap closing from 300 to 150 still counts as a pinch.
    Fingers({{450, 300}, {600, 300}});
    EXPECT_EQ(Count("pinch"), 1);
    Fingers({});
    EXPECT_EQ(events.back(), "end");
}

TEST_F(GesturesTest, OneOrThreeFingersBeginNoGesture) {
    Fingers({{400, 300}});
    // The count goes from one straight to three, never passing through the two that begin a
    // gesture.
    Fingers({{400, 300}, {500, 300}, {600, 300}});
    EXPECT_FALSE(Gestures::inGesture);
    EXPECT_TRUE(events.empty());
}

TEST_F(GesturesTest, AThirdFingerDuringAGestureFiresNoPinchNorMove) {
    Fingers({{400, 300}, {700, 300}});
    events.clear();
    Fingers({{400, 300}, {700, 300}, {550, 500}});
    // Only the third finger moves. The gesture is suspended rather than ended, as inGesture stays
    // true.
    Fingers({{400, 300}, {700, 300}, {560, 500}});
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Gestures::inGesture);
    Fingers({{400, 300}, {700, 300}});
    EXPECT_EQ(Count("pinch"), 0);
}

TEST_F(GesturesTest, NothingIsRecognisedBeforeInit) {
    // Undoes the Init call from SetUp while the component itself stays in the scene.
    Gestures::ResetStatics();
    Fingers({{400, 300}, {700, 300}});
    EXPECT_TRUE(events.empty());
}

} // namespace
