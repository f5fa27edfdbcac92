/*
 * Watches hint animations from the outside, stepping the engine one frame at a time and reading an
 * object's scale or visibility. Step keeps the test's clock in line with the engine, and
 * BurstStarts uses that clock to turn changes of scale into a list of times. BurstsOnly then thins
 * the list to one time per burst, so schedules can be compared in seconds.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/hints/AttractAttention.h"
#include "game/hints/Blinkable.h"
#include "game/hints/ButtonAttractAttention.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct AttentionTest : ::testing::Test {
    engine::Engine engine;
    // Advances only in Step. Stepping the engine directly would make the recorded times lag
    // behind.
    float now = 0;

    void Step() {
        engine.Step(kFrame);
        now += kFrame;
    }
    void Wait(float seconds) {
        // Adding a half rounds to the nearest frame, so 1.5 s is 90 frames even if the division
        // comes out slightly low.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            Step();
    }
    static float ScaleOf(const engine::Component* c) { return c->transform()->localScale().x; }

    // The times at which the object starts to grow, over a span of seconds.
    std::vector<float> BurstStarts(const engine::Component* cue, float seconds) {
        std::vector<float> starts;
        bool grown = false;
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            Step();
            // The threshold sits just above a resting scale of 1, so this helper suits only
            // objects that rest at 1.
            const bool growing = ScaleOf(cue) > 1.001f;
            // Only the change from resting to growing counts. The scale must come back down
            // between two pulses for the second to be listed.
            if (growing && !grown)
                starts.push_back(now);
            grown = growing;
        }
        return starts;
    }
};

// Pulse onsets of one burst are 0.4 s apart; bursts are 6 s apart.
std::vector<float> BurstsOnly(const std::vector<float>& onsets) {
    std::vector<float> bursts;
    // Compares with the last time kept: onsets at 2.0, 2.4, 8.0 and 8.4 leave 2.0 and 8.0.
    for (float t : onsets)
        if (bursts.empty() || t - bursts.back() > 1)
            bursts.push_back(t);
    return bursts;
}

TEST_F(AttentionTest, TheHelpButtonPulsesTwiceAtTwoSecondsThenEverySixFiveTimes) {
    auto* cue = engine::GameObject::Create("Help")->AddComponent<ButtonAttractAttention>();
    // Bursts are due at 2, 8, 14, 20 and 26 s. The span of 40 s also covers 32 and 38 s, where a
    // sixth and seventh would show if the count did not stop at five.
    const std::vector<float> onsets = BurstStarts(cue, 40);
    ASSERT_EQ(onsets.size(), 10u) << "two pulses per burst";
    const std::vector<float> bursts = BurstsOnly(onsets);
    ASSERT_EQ(bursts.size(), 5u);
    for (size_t i = 0; i < bursts.size(); ++i)
        EXPECT_NEAR(bursts[i], 2.0f + 6.0f * static_cast<float>(i), 3 * kFrame) << "burst " << i;
    EXPECT_NEAR(onsets[1] - onsets[0], 0.4f, 2 * kFrame);
    EXPECT_EQ(cue->current, 5);
    EXPECT_FLOAT_EQ(ScaleOf(cue), 1.0f);
}

TEST_F(AttentionTest, AHiddenOrDisabledButtonSkipsItsBurstsWithoutCountingThem) {
    engine::GameObject* help = engine::GameObject::Create("Help");
    auto* button = help->AddComponent<engine::Button>();
    auto* cue = help->AddComponent<ButtonAttractAttention>();
    cue->button = button;
    // A scale of zero hides the button through the burst due at 2 s. Being not interactable then
    // covers the one due at 8 s, and neither may raise current.
    help->transform()->SetLocalScale(engine::Vec3(0));
    Wait(3);
    EXPECT_EQ(cue->current, 0);
    help->transform()->SetLocalScale(engine::Vec3(1));
    button->interactable = false;
    Wait(6);
    EXPECT_EQ(cue->current, 0);
    button->interactable = true;
    EXPECT_EQ(BurstsOnly(BurstStarts(cue, 40)).size(), 5u) << "all five bursts still come";
}

TEST_F(AttentionTest, PausingAndResumingStartsAFreshWait) {
    auto* cue = engine::GameObject::Create("Help")->AddComponent<ButtonAttractAttention>();
    Wait(1.5f);
    // Only 0.5 s of the first wait was left. The next burst must still come a full 2 s after
    // resuming, not 0.5 s.
    cue->Pause(true);
    Wait(5);
    EXPECT_EQ(cue->current, 0);
    cue->Pause(false);
    const float resumed = now;
    const std::vector<float> onsets = BurstStarts(cue, 3);
    ASSERT_FALSE(onsets.empty());
    EXPECT_NEAR(onsets.front() - resumed, 2.0f, 2 * kFrame);
}

TEST_F(AttentionTest, AScheduleRestartedAfterTheLastBurstKeepsGoing) {
    auto* cue = engine::GameObject::Create("Help")->AddComponent<ButtonAttractAttention>();
    Wait(40);
    ASSERT_EQ(cue->current, 5);
    cue->ResetMe();
    // Bursts at 2, 8 and so on up to 44 s make eight, so the limit of five no longer applies after
    // the restart.
    EXPECT_EQ(BurstsOnly(BurstStarts(cue, 45)).size(), 8u);
}

TEST_F(AttentionTest, ABurstAskedForDuringABurstIsNotDoubled) {
    auto* cue = engine::GameObject::Create("Help")->AddComponent<ButtonAttractAttention>();
    // Without the automatic schedule, the Attract calls below are the only source of bursts.
    cue->autoStart = false;
    Step();
    cue->Attract(0);
    Wait(0.1f);
    cue->Attract(0);
    Wait(0.5f);
    // Asked for at 0.6 s and due at 0.7 s; current stays at 1, so this request adds no burst
    // either.
    cue->Attract(0.1f);
    Wait(1.5f);
    EXPECT_EQ(cue->current, 1);
    EXPECT_FLOAT_EQ(ScaleOf(cue), 1.0f);
}

TEST_F(AttentionTest, AttractAttentionRestsAtItsInitScaleWhenStopped) {
    engine::GameObject* back = engine::GameObject::Create("Back");
    back->transform()->SetLocalScale(engine::Vec3(0.5f));
    auto* cue = back->AddComponent<AttractAttention>();
    // Called after the scale was set to 0.5, which becomes the size to rest at.
    cue->Init();
    struct Case {
        const char* what;
        std::vector<std::pair<float, bool>> steps; // after so many seconds: attract or stop
    };
    const Case cases[] = {
        {"stopped while growing", {{0.2f, false}}},
        {"stopped while shrinking", {{0.6f, false}}},
        {"restarted within a cycle", {{0.2f, false}, {0.3f, true}, {0.1f, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cue->Attract();
        float largest = 0;
        for (const auto& [after, on] : c.steps) {
            for (int i = 0; i < static_cast<int>(after / kFrame + 0.5f); ++i) {
                Step();
                largest = std::max(largest, ScaleOf(cue));
            }
            on ? cue->Attract() : cue->Stop();
        }
        // Two seconds for a pulse under way to run out. The largest scale is still tracked, since
        // a late pulse could overshoot here.
        for (int i = 0; i < 120; ++i) {
            Step();
            largest = std::max(largest, ScaleOf(cue));
        }
        EXPECT_FLOAT_EQ(ScaleOf(cue), 0.5f);
        // The peak is the resting size times scale. A restart that took the grown size as its
        // resting size would go above it.
        EXPECT_LE(largest, 0.5f * cue->scale + 1e-4f);
        Wait(1);
        EXPECT_FLOAT_EQ(ScaleOf(cue), 0.5f) << "no pulse left running";
    }
}

TEST_F(AttentionTest, AttractAttentionSnapsBackWhenItsObjectIsSwitchedOff) {
    engine::GameObject* back = engine::GameObject::Create("Back");
    auto* cue = back->AddComponent<AttractAttention>();
    cue->Init();
    cue->Attract();
    Wait(0.3f);
    back->SetActive(false);
    EXPECT_FALSE(cue->active);
    // Checked without a step in between: the scale is restored by the switching off itself.
    EXPECT_FLOAT_EQ(ScaleOf(cue), 1.0f);
    Wait(1);
    EXPECT_FLOAT_EQ(ScaleOf(cue), 1.0f);
}

TEST_F(AttentionTest, ALampBlinksRepeatPlusOneTimesAndCanBeRestartedOrStopped) {
    engine::GameObject* lamp = engine::GameObject::Create("Lamp");
    auto* blink = lamp->AddComponent<Blinkable>();
    // Toggles come at 0.3, 0.6 and so on up to 2.1 s, one more than the repeat count of 6. At 2.05
    // s there have been six, at 2.15 s seven.
    blink->Activate(0.3f, false, 0.3f, 6);
    Wait(2.05f);
    EXPECT_EQ(blink->blinkTimes, 6);
    Wait(0.1f);
    EXPECT_EQ(blink->blinkTimes, 7);
    EXPECT_FALSE(lamp->activeSelf()) << "seven toggles leave a visible lamp hidden";
    Wait(2);
    EXPECT_EQ(blink->blinkTimes, 7);

    lamp->SetActive(true);
    blink->Activate(0.3f, false, 0.3f, 5);
    Wait(0.65f);
    // Two toggles of the first run have passed. The count starts anew, so it ends at 6 and not 8.
    blink->Activate(0.3f, false, 0.3f, 5); // replaces the run under way
    Wait(3);
    EXPECT_EQ(blink->blinkTimes, 6);
    EXPECT_TRUE(lamp->activeSelf()) << "an even number of toggles from the restart";

    // With true as the second argument the blinking goes on until Stop, although the repeat count
    // is 0.
    blink->Activate(0, true, 0.3f, 0);
    Wait(3.05f);
    EXPECT_GT(blink->blinkTimes, 8);
    const bool shown = lamp->activeSelf();
    // Stop leaves the lamp as it is at that moment, shown or hidden.
    blink->Stop();
    Wait(1);
    EXPECT_EQ(lamp->activeSelf(), shown);
}

} // namespace
