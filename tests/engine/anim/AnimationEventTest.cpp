/*
 * Checks when events placed in a clip reach their handlers: across loop wraps, long frames, the
 * end of a clip, a disabled or destroyed owner, and a state change from inside a handler. The
 * fixture records the string of each Footstep and counts each Touch, and the tests compare these
 * after advancing the engine.
 */
#include "AnimFixture.h"

namespace engine::animtest {
namespace {

// Adds no behaviour; it is only the owner whose enabled state and lifetime govern the handlers.
class Listener : public Behaviour {};

// A 1 s loop with a step at 0.25 s and one at 0.75 s, and a clip played once with an event at its end.
class AnimationEventTest : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        // The events are listed out of time order on purpose of the data: the tests expect "left"
        // at 0.25 s before "right" at 0.75 s.
        clips["Walk"] = Clip("Walk", R"({"length": 1, "loop": true,
            "curves": [{"path": "Arm", "property": "position", "keys": [[0, 0, 0, 0]]}],
            "events": [{"time": 0.75, "name": "Footstep", "string": "right"},
                       {"time": 0.25, "name": "Footstep", "string": "left", "float": 0.5}]})");
        clips["Reach"] = Clip("Reach", R"({"length": 0.5, "curves": [],
            "events": [{"time": 0.5, "name": "Touch"}]})");
        // Comes after the clips are added, because their names are looked up during this call. The
        // tests rely on Walk running from the start without a Play call.
        MakeAnimator(R"({"states": [{"name": "Walk", "clip": "Walk"}, {"name": "Reach", "clip": "Reach"}]})");
        listener = animator->gameObject()->AddComponent<Listener>();
        animator->RegisterEvent(listener, "Footstep", [this](const AnimationEventArgs& e) {
            steps.push_back(e.stringParameter);
            lastFloat = e.floatParameter;
        });
        animator->RegisterEvent(listener, "Touch", [this](const AnimationEventArgs&) { ++touches; });
    }

    Listener* listener = nullptr;
    std::vector<std::string> steps;
    float lastFloat = 0;
    int touches = 0;
};

TEST_F(AnimationEventTest, FiresOncePerPassIncludingTheLoopWrap) {
    // Stops at 0.5 s, past the first event at 0.25 s and short of the second at 0.75 s.
    Seconds(0.5f);
    EXPECT_EQ(steps, std::vector<std::string>{"left"});
    EXPECT_EQ(lastFloat, 0.5f);
    Seconds(1.0f); // through 0.75, the wrap and 1.25
    EXPECT_EQ(steps, (std::vector<std::string>{"left", "right", "left"}));
}

TEST_F(AnimationEventTest, AFrameThatSkipsOverEventsStillFiresEachOnce) {
    engine.Step(0.5f);
    EXPECT_EQ(steps, std::vector<std::string>{"left"});
    // One long frame over two and a half passes fires every step it crossed, in order.
    engine.Step(2.5f);
    // The clock goes from 0.5 s to 3.0 s and crosses 0.75, 1.25, 1.75, 2.25 and 2.75, which adds
    // five steps to the first one.
    EXPECT_EQ(steps, (std::vector<std::string>{"left", "right", "left", "right", "left", "right"}));
}

TEST_F(AnimationEventTest, AnEventAtTheEndOfAOnceClipFiresOnceAndReplaysWithPlay) {
    animator->Play("Reach");
    // Runs well past the clip's 0.5 s, so an event that fired again while the clip rests at its
    // end would show.
    Seconds(2);
    EXPECT_EQ(touches, 1);
    animator->Play("Reach");
    Seconds(1);
    EXPECT_EQ(touches, 2);
}

TEST_F(AnimationEventTest, HandlersRunOnlyWhileTheirOwnerIsEnabledAndEndWithIt) {
    listener->SetEnabled(false);
    Seconds(1);
    EXPECT_TRUE(steps.empty());
    listener->SetEnabled(true);
    Seconds(1);
    // Exactly two steps come from this one pass. The two missed while the listener was disabled
    // are dropped, not delivered later.
    EXPECT_EQ(steps.size(), 2u);
    Destroy(listener);
    Seconds(1);
    EXPECT_EQ(steps.size(), 2u);
}

// Footstep has two handlers here: the fixture's records the step, and the new one switches the
// state. At 0.25 s Walk is left for Reach, so "right" at 0.75 s never comes. Reach needs 0.5 s and
// ends at about 0.75 s, inside the second played, which gives one touch.
TEST_F(AnimationEventTest, AHandlerMayChangeTheStateItIsCalledFrom) {
    auto* other = animator->gameObject()->AddComponent<Listener>();
    animator->RegisterEvent(other, "Footstep",
                            [this](const AnimationEventArgs&) { animator->Play("Reach"); });
    Seconds(1);
    EXPECT_EQ(steps, std::vector<std::string>{"left"});
    EXPECT_EQ(animator->currentStateName(), "Reach");
    EXPECT_EQ(touches, 1);
}

} // namespace
} // namespace engine::animtest
