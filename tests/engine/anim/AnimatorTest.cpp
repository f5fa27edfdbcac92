/*
 * Runs one controller through its transitions, fades, parameters, tags and clock. Each test builds
 * a fresh figure from kController, sets parameters or jumps to a state, steps the engine and
 * checks the state name, the arm's pose or the log. Conditions are evaluated as the engine steps,
 * so a parameter change needs at least one frame to show, whereas Play takes effect at once.
 */
#include "AnimFixture.h"

#include <cmath>

namespace engine::animtest {
namespace {

// Idle <-> Walk by Speed, Climb while a bool holds, Wave on a trigger and back by exit time,
// Pose on an int.
const char* kController = R"({
  "parameters": [
    {"name": "Speed", "type": "Float"}, {"name": "Climb", "type": "Bool"},
    {"name": "Wave", "type": "Trigger"}, {"name": "Mood", "type": "Int", "default": 1}],
  "states": [
    {"name": "Idle", "clip": "Still", "tag": ["Idle", "Locomotion"]},
    {"name": "Walk", "clip": "Sway", "tag": ["Walk", "Locomotion"]},
    {"name": "Climb", "clip": "Sway", "tag": "Climb"},
    {"name": "Wave", "clip": "Rise", "tag": "Wave"},
    {"name": "Sulk"}],
  "defaultState": "Idle",
  "transitions": [
    {"from": "Any", "to": "Climb", "conditions": [{"param": "Climb", "mode": "If"}]},
    {"from": "Climb", "to": "Idle", "conditions": [{"param": "Climb", "mode": "IfNot"}]},
    {"from": "Idle", "to": "Walk", "conditions": [{"param": "Speed", "mode": "Greater", "threshold": 0.1}], "duration": 0.25},
    {"from": "Walk", "to": "Idle", "conditions": [{"param": "Speed", "mode": "Less", "threshold": 0.1}], "duration": 0.25},
    {"from": "Idle", "to": "Wave", "conditions": [{"param": "Wave", "mode": "If"}]},
    {"from": "Wave", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "Idle", "to": "Sulk", "conditions": [{"param": "Mood", "mode": "Equals", "threshold": 0}]}]
})";

// The steps share one animator and build on each other, so their order matters: each starts in the
// state the previous one expects.
TEST_F(AnimatorTest, FollowsTransitionsByParameters) {
    MakeAnimator(kController);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    struct Step {
        const char* what;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    const Step steps[] = {
        {"a speed at the threshold is not above it", [](Animator& a) { a.SetFloat("Speed", 0.1f); }, "Idle"},
        {"above the threshold walks (after the fade)", [](Animator& a) { a.SetFloat("Speed", 0.5f); },
         "Walk"},
        {"below it stops", [](Animator& a) { a.SetFloat("Speed", 0.05f); }, "Idle"},
        {"a bool holds the climb", [](Animator& a) { a.SetBool("Climb", true); }, "Climb"},
        {"and clearing it leaves", [](Animator& a) { a.SetBool("Climb", false); }, "Idle"},
        {"an int compares equal", [](Animator& a) { a.SetInteger("Mood", 0); }, "Sulk"},
    };
    for (const auto& step : steps) {
        step.set(*animator);
        // Half a second is 30 frames, twice the 0.25 s fade, so the new state has become the
        // current one by the time it is checked.
        Seconds(0.5f);
        EXPECT_EQ(animator->currentStateName(), step.expected) << step.what;
    }
}

TEST_F(AnimatorTest, TriggerIsConsumedOnceAndExitTimeReturns) {
    MakeAnimator(kController);
    Frames(1);
    animator->SetTrigger("Wave");
    // The transition to Wave has no duration, so one frame is enough to arrive.
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Wave");
    // The trigger went with the transition: after the wave plays out, Idle stays.
    Seconds(0.9f);
    EXPECT_EQ(animator->currentStateName(), "Wave");
    // Rise lifts the arm 1 m in 1 s, so its height equals the time played. The tolerance allows
    // for about two frames of 1/60 s.
    EXPECT_NEAR(arm->localPosition().y, 0.9f, 0.03f);
    // Brings the total to about 1.1 s, past the exit time of 1, which stands for one full pass of
    // the clip.
    Seconds(0.2f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // A trigger still set would start Wave again from Idle, and the 1 s check would catch it.
    Seconds(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    // A trigger waits until a transition can use it; ResetTrigger withdraws it.
    animator->SetBool("Climb", true);
    // Climb has no transition that uses Wave, so the trigger stays pending there.
    animator->SetTrigger("Wave");
    Frames(2);
    EXPECT_EQ(animator->currentStateName(), "Climb");
    animator->ResetTrigger("Wave");
    animator->SetBool("Climb", false);
    // Wave lasts 1 s, so had the trigger survived the reset, the figure would still be waving at
    // this point.
    Seconds(0.5f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, CrossFadesForTheirDurationBlendingThePoses) {
    MakeAnimator(kController);
    Frames(1);
    animator->SetFloat("Speed", 1);
    // This frame starts the fade but adds no fade time, so the counting below begins with the next
    // one.
    Frames(1);
    ASSERT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->currentStateName(), "Idle"); // the state being left, until the fade ends
    // Seven frames into the 0.25 s fade, the walk's sway weighs 7/15: the arm has turned that
    // share of the angle the walk clip reaches by then (the idle leaves it straight).
    Frames(7);
    EXPECT_TRUE(animator->IsInTransition());
    const float fadeTime = 7 * kFrame;
    // Samples the same curve the animator plays, at the same time, so the expected angle doesn't
    // depend on how the keys are interpolated.
    const float clipAngle = clips["Sway"]->curves[0].Sample(fadeTime, true, 1).y;
    const float turned = glm::degrees(glm::angle(arm->localRotation()));
    EXPECT_NEAR(turned, fadeTime / 0.25f * clipAngle, 0.05f);
    // The fade lasts 0.25 * 60 = 15 frames. This makes 13, still inside it, and the next three
    // make 16, just past it.
    Frames(6);
    EXPECT_TRUE(animator->IsInTransition());
    Frames(3);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->currentStateName(), "Walk");
}

TEST_F(AnimatorTest, PlayAndCrossFadeJumpToNamedStates) {
    MakeAnimator(kController);
    // The second argument is the starting point as a share of the clip. Rise is 1 s and 1 m long,
    // so half way means 0.5 m, and one frame adds 1/60 to both height and normalized time.
    animator->Play("Wave", 0.5f);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Wave");
    EXPECT_NEAR(arm->localPosition().y, 0.5f + kFrame, 1e-3f);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f + kFrame, 1e-3f);

    animator->CrossFade("Climb", 0.5f);
    Frames(1);
    EXPECT_TRUE(animator->IsInTransition());
    // Play drops the running fade and switches without waiting for a frame.
    animator->Play("Idle");
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->currentStateName(), "Idle");

    // Capturing starts only here, so the count below covers just the warning for the unknown
    // state. The current state is kept.
    LogCapture log;
    animator->Play("Dance");
    EXPECT_EQ(animator->currentStateName(), "Idle");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Figure: Animator: Play: no state \"Dance\"");
}

TEST_F(AnimatorTest, TagQueryIsOnLayerZerosCurrentState) {
    MakeAnimator(kController);
    // With several tags GetCurrentStateTag gives the first, while IsTag also matches the later
    // ones, as "Locomotion" shows.
    EXPECT_EQ(animator->GetCurrentStateTag(0), "Idle");
    EXPECT_TRUE(animator->IsTag("Locomotion"));
    animator->SetBool("Climb", true);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateTag(), "Climb");
    EXPECT_FALSE(animator->IsTag("Locomotion"));
    EXPECT_EQ(animator->GetCurrentStateTag(1), ""); // there is only one layer
    animator->Play("Sulk");
    // Sulk has no tag in the controller, and the answer is an empty string, as it is for a layer
    // that doesn't exist.
    EXPECT_EQ(animator->GetCurrentStateTag(), "");
}

TEST_F(AnimatorTest, DampedFloatSettlesAsItsDampTimeSays) {
    MakeAnimator(kController);
    // Speed 0 -> 1 with a 0.2 s damp time: well on the way after one damp time, there after four,
    // never past the target.
    float value = 0;
    float peak = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        // Each call moves the value on by the time passed in, so the loop needs no engine steps.
        // Frame 12 is 12 / 60 = 0.2 s, one damp time, and frame 48 is 0.8 s, four of them.
        animator->SetFloat("Speed", 1, 0.2f, kFrame);
        value = animator->GetFloat("Speed");
        // Keeps the highest value of the whole run, since an overshoot in between would be gone by
        // the last frame.
        peak = std::max(peak, value);
        if (frame == 12) {
            EXPECT_GT(value, 0.5f);
            EXPECT_LT(value, 0.8f);
        }
        if (frame == 48) {
            EXPECT_GT(value, 0.98f);
        }
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_NEAR(value, 1.0f, 1e-3f);
    // A tiny damp time follows at once (the player's setting).
    animator->SetFloat("Speed", 0, 0.001f, kFrame);
    EXPECT_NEAR(animator->GetFloat("Speed"), 0, 0.01f);
}

// Covers an unknown name, a write of the wrong type and a read of the wrong type. Reading Mood is
// correct, returns its default of 1 and must add no line to the log.
TEST_F(AnimatorTest, WrongParametersWarnAndChangeNothing) {
    MakeAnimator(kController);
    LogCapture log;
    animator->SetFloat("Sped", 1);
    animator->SetBool("Speed", true);
    EXPECT_EQ(animator->GetInteger("Mood"), 1);
    EXPECT_FALSE(animator->GetBool("Wave"));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Figure: Animator: no parameter \"Sped\"",
                                        "Figure: Animator: parameter \"Speed\" is a Float, not a Bool",
                                        "Figure: Animator: parameter \"Wave\" is a Trigger, not a Bool"}));
}

TEST_F(AnimatorTest, DisablingFreezesThePoseAndTheClock) {
    MakeAnimator(kController);
    animator->Play("Wave");
    Seconds(0.3f);
    const float y = arm->localPosition().y;
    const float t = animator->normalizedTime();
    animator->SetEnabled(false);
    Seconds(0.5f);
    // Compared exactly, because a disabled animator must not move the arm or its clock at all.
    EXPECT_EQ(arm->localPosition().y, y);
    EXPECT_EQ(animator->normalizedTime(), t);
    animator->SetEnabled(true);
    Frames(1);
    // Only one frame is added to the height, so the 0.5 s spent disabled isn't caught up.
    EXPECT_NEAR(arm->localPosition().y, y + kFrame, 1e-4f);

    animator->speed = 0.5f;
    Seconds(0.2f);
    // At half speed 0.2 s plays 0.1 s of the clip, which is 0.1 m. The total stays near 0.42 m,
    // clear of the clip's end.
    EXPECT_NEAR(arm->localPosition().y, y + kFrame + 0.1f, 1e-3f);
}

} // namespace
} // namespace engine::animtest
