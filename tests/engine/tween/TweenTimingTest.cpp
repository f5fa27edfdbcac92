/*
 * Pins down when tweens start, update, complete and die, by counting fixed 1/60 s steps and
 * recording callbacks. A tween is made and configured in one chained expression, then plays only
 * as the engine is stepped, unless its handle forces an end. Many callbacks write to locals of the
 * test body by reference, while the engine belongs to the fixture and outlives them, so a tween
 * still running at the end of a scope must not be stepped again. Handles report whether a tween is
 * still active and may be used after it has ended.
 */
#include "TweenFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::tweentest;

namespace {

using TimingTest = TweenTest;

TEST_F(TimingTest, AMoveLandsExactlyOnItsEndOnTheFrameThatReachesItsDuration) {
    struct Case {
        float duration, delay;
        Ease ease;
        int frames; // from the frame the tween is made in to the one it ends in
    };
    // Frame counts are (delay + duration) * 60: 0.5 s with a 0.2 s delay gives 42. The eases
    // include one that overshoots and one that flattens out near the end, where an early or
    // inexact landing would be easiest to miss.
    for (const Case c : {Case{0.5f, 0, Ease::Linear, 30}, Case{0.5f, 0.2f, Ease::OutCubic, 42},
                         Case{0.3f, 0, Ease::InOutBack, 18}, Case{1.0f, 0.5f, Ease::OutExpo, 90}}) {
        SCOPED_TRACE(c.frames);
        target->SetPosition({0, 0, 0});
        const Vec3 end(0.1f, 2.3f, -7.7f);
        // Read before the first step, yet the tween's first frame plays at this same time. That is
        // why 43 steps still measure as 0.7 s in the second case.
        const double madeAt = Time::time();
        int completes = 0;
        double completedAt = -1;
        TweenHandle h =
            Tween::Move(target, end, c.duration).SetDelay(c.delay).SetEase(c.ease).OnComplete([&] {
                ++completes;
                completedAt = Time::time();
            });
        // One step short of the end: the value must not be there yet and nothing may have
        // completed. The next step brings the exact end value, the callback and the inactive
        // handle together.
        Frames(c.frames);
        EXPECT_NE(target->position(), end);
        EXPECT_EQ(completes, 0);
        EXPECT_TRUE(h.IsActive());
        Frames(1);
        EXPECT_EQ(target->position(), end);
        EXPECT_EQ(completes, 1);
        EXPECT_NEAR(completedAt - madeAt, c.delay + c.duration, 1e-6);
        EXPECT_FALSE(h.IsActive());
        // Half a second more shows that a finished tween does not fire again.
        Frames(30);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TimingTest, TheStartValueIsReadWhenTheDelayEnds) {
    int starts = 0;
    Tween::MoveLocal(target, {10, 0, 0}, 1).SetDelay(0.5f).OnStart([&] { ++starts; });
    // The 0.5 s delay covers 30 frames. The position changes in the middle of them, and the tween
    // must neither overwrite it nor report a start before the 31st.
    Frames(15);
    target->SetLocalPosition({5, 0, 0}); // moved by someone else while the tween waits
    Frames(15);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(target->localPosition(), Vec3(5, 0, 0));
    Frames(1);
    EXPECT_EQ(starts, 1);
    Frames(30);
    // Halfway from 5 to 10. A start value captured when the tween was made would give 5 here,
    // halfway from 0.
    ExpectNear(target->localPosition(), {7.5f, 0, 0});
    Frames(30);
    EXPECT_EQ(target->localPosition(), Vec3(10, 0, 0));
    EXPECT_EQ(starts, 1);
}

TEST_F(TimingTest, CallbacksComeInOrderStartUpdatesThenComplete) {
    std::vector<std::string> log;
    Tween::Scale(target, 2, 2 * kFrame)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnComplete([&] { log.push_back("complete"); });
    // Three frames are enough for the tween; the two spare ones would expose a late update or a
    // second completion.
    Frames(5);
    // The frame it is made in shows the start; two frames on it is at the end.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "update", "complete"}));
}

TEST_F(TimingTest, ACallbackMayReplaceItselfOrKillItsTween) {
    int updates = 0, completes = 0;
    TweenHandle h;
    // The callback clears its own slot while it is running, so the tween must cope with its
    // function being replaced during the call. The handle is captured by reference and is assigned
    // before the first step can run the callback.
    h = Tween::Scale(target, 2, 0.5f).OnUpdate([&] {
        ++updates;
        h.OnUpdate(nullptr);
    });
    TweenHandle k;
    // Killed from its own update, in its first frame, the tween must not go on to complete.
    k = Tween::Scale(NewTransform(), 2, 0.5f).OnUpdate([&] { k.Kill(); }).OnComplete([&] { ++completes; });
    // More than the 31 frames a 0.5 s tween needs, so both would have run to their end if left
    // alone.
    Frames(40);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(k.IsActive());
}

TEST_F(TimingTest, ZeroDurationCompletesInTheNextTweenPhaseExactlyOnce) {
    int completes = 0;
    Tween::Scale(target, 2, 0).OnComplete([&] { ++completes; });
    // Not inside the call: the OnComplete above was attached after it.
    EXPECT_EQ(target->localScale(), Vec3(1));
    Frames(1);
    EXPECT_EQ(target->localScale(), Vec3(2));
    EXPECT_EQ(completes, 1);
    Frames(5);
    EXPECT_EQ(completes, 1);

    // After a delay, and with Complete() called at once: still one completion each.
    int delayed = 0, forced = 0;
    Tween::MoveX(target, 3, 0).SetDelay(0.1f).OnComplete([&] { ++delayed; });
    // Complete() applies the end value and runs the callback inside the call, before any step. The
    // steps below must not complete it again.
    Tween::MoveZ(target, 4, 0).OnComplete([&] { ++forced; }).Complete();
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(target->position().z, 4);
    // 0.1 s is 6 frames, so the delayed tween is still waiting after six steps and completes on
    // the seventh.
    Frames(6);
    EXPECT_EQ(delayed, 0);
    Frames(1);
    EXPECT_EQ(delayed, 1);
    Frames(5);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(forced, 1);
}

TEST_F(TimingTest, ATweenMadeByACallbackWaitsForTheNextFrame) {
    // A zero-duration chain that restarts itself would spin for ever inside one frame otherwise.
    int runs = 0;
    // The function refers to itself by reference, so it must stay alive for as long as a call is
    // pending.
    std::function<void()> again = [&] {
        ++runs;
        Tween::DelayedCall(target, 0, again);
    };
    Tween::DelayedCall(target, 0, again);
    Frames(3);
    // One run a frame: the call made before stepping runs in the first frame, and each one made
    // inside a run waits for the next.
    EXPECT_EQ(runs, 3);
    // The chain has a further call pending that refers to locals of this body, so it is stopped
    // before they go out of scope.
    Tween::KillTweensOf(target);
}

TEST_F(TimingTest, KillByHandleStopsWhereItIsAndCompleteJumpsToTheEnd) {
    int updates = 0, completes = 0;
    TweenHandle h =
        Tween::MoveLocal(target, {1, 0, 0}, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    Frames(30);
    // A plain kill leaves the value where it was, 29/60 of the way after 30 frames, and skips the
    // completion callback.
    h.Kill();
    const Vec3 stoppedAt = target->localPosition();
    Frames(60);
    EXPECT_EQ(target->localPosition(), stoppedAt);
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(h.IsActive());

    TweenHandle k = Tween::MoveLocal(target, {0, 5, 0}, 1).OnComplete([&] { ++completes; });
    Frames(10);
    // Passing true ends the tween as if it had finished: the value jumps to the end and the
    // callback runs once, here after only 10 of its 61 frames.
    k.Kill(true);
    EXPECT_EQ(target->localPosition(), Vec3(0, 5, 0));
    EXPECT_EQ(completes, 1);
    k.Complete(); // a second end is ignored
    Frames(60);
    EXPECT_EQ(completes, 1);
}

class Holder : public Behaviour {};

TEST_F(TimingTest, KillByOwnerCoversTheObjectsComponentsAndSparesOthers) {
    GameObject* go = target->gameObject();
    auto* holder = go->AddComponent<Holder>();
    Transform* other = NewTransform("other");
    int calls = 0;
    TweenHandle move = Tween::Move(target, {1, 1, 1}, 1);
    TweenHandle call = Tween::DelayedCall(holder, 0.5f, [&] { ++calls; });
    TweenHandle value = Tween::FromTo<float>(
        go, [](float) {}, 0, 1, 1);
    TweenHandle spared = Tween::Move(other, {1, 1, 1}, 1);
    Frames(1);
    // The object's kill reaches the tween on its transform, the call owned by its behaviour and
    // the one owned by the object itself, hence 3. The tween on the other object is not counted.
    EXPECT_EQ(Tween::KillTweensOf(go), 3);
    Frames(60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(other->position(), Vec3(1, 1, 1));

    // A component kills only its own; ids pick tweens across owners.
    TweenHandle onTransform = Tween::Scale(target, 3, 1);
    TweenHandle onHolder = Tween::DelayedCall(holder, 1, [] {});
    // Counts just the call made with this behaviour as owner; the scale tween on the same object's
    // transform keeps running.
    EXPECT_EQ(Tween::KillTweensOf(holder), 1);
    EXPECT_TRUE(onTransform.IsActive());
    TweenHandle press = Tween::Scale(other, 0.9f, 0.1f).SetId("press");
    TweenHandle press2 = Tween::Scale(target, 0.9f, 0.1f).SetId("press");
    // One of the two belongs to another object, so the id has to match without regard to the
    // owner.
    EXPECT_EQ(Tween::KillById("press"), 2);
    EXPECT_FALSE(press.IsActive());
    EXPECT_FALSE(press2.IsActive());
    EXPECT_TRUE(onTransform.IsActive());
}

// Starts a delayed call of each kind, and a delayed move, in its first Update.
class Starter : public Behaviour {
public:
    // Started from Update so that the three delays begin within the same frame. The flag stops
    // later updates from starting them again and overwriting the recorded frames.
    void Update() override {
        if (started)
            return;
        started = true;
        Invoke("later", 0.5f, [this] { invokedAt = Time::frameCount(); });
        Tween::DelayedCall(this, 0.5f, [this] { calledAt = Time::frameCount(); });
        // The delay and the duration add up to the same 0.5 s as the other two, so the completion
        // should fall in the same frame.
        Tween::MoveX(transform(), 1, 0.25f).SetDelay(0.25f).OnComplete([this] {
            movedAt = Time::frameCount();
        });
    }
    bool started = false;
    uint64_t invokedAt = 0, calledAt = 0, movedAt = 0;
};

TEST_F(TimingTest, DelaysCountFromTheFrameStartLikeTheSchedulersInvokes) {
    // Three frames first, so that the component's first Update falls in frame 3 and a delay
    // counted from engine start would give another number. 0.5 s later is frame 33.
    Frames(3);
    auto* starter = target->gameObject()->AddComponent<Starter>();
    Frames(60);
    EXPECT_EQ(starter->invokedAt, 3u + 30u);
    EXPECT_EQ(starter->calledAt, starter->invokedAt);
    EXPECT_EQ(starter->movedAt, starter->invokedAt);
}

class Counter : public Behaviour {
public:
    int calls = 0;
};

TEST_F(TimingTest, ADestroyedTargetDropsItsTweensSilently) {
    GameObject* go = target->gameObject();
    auto* counter = go->AddComponent<Counter>();
    int updates = 0, completes = 0;
    Tween::Move(target, {1, 0, 0}, 0.5f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    // The call would write into the destroyed behaviour if it ran.
    TweenHandle call = Tween::DelayedCall(counter, 0.2f, [counter] { ++counter->calls; });
    // Two steps let the move run; the delayed call, due after 12 frames, is still waiting when the
    // object goes.
    Frames(2);
    Destroy(go);
    Frames(1); // the destroy takes effect at the end of this frame
    // Taken after the frame in which the object dies, because the move may still update during
    // that frame.
    const int updatesBefore = updates;
    Frames(60);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(call.IsActive());
    // The tweens must also have left the manager's running list, not merely have gone quiet.
    EXPECT_EQ(TweenManager::Get().runningCount(), 0u);
}

TEST_F(TimingTest, TweensKeepRunningOnInactiveObjects) {
    GameObject* parent = GameObject::Create("parent");
    target->SetParent(parent->transform());
    parent->SetActive(false);
    int completes = 0;
    Tween::MoveLocal(target, {0, 3, 0}, 0.5f).OnComplete([&] { ++completes; });
    Tween::DelayedCall(target->gameObject(), 0.25f, [&] { ++completes; });
    // Enough for the 0.5 s move; the 0.25 s call ends on the way. The two completions together
    // show that switching off the parent stops neither kind.
    Frames(31);
    EXPECT_EQ(target->localPosition(), Vec3(0, 3, 0));
    EXPECT_EQ(completes, 2);
}

TEST_F(TimingTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        int loops;
        LoopType type;
        int frames;
        float value;
        bool complete;
    };
    // Values for 0 to 10 over 60 frames a loop. At frame 60 Restart still shows 10, the end of the
    // first loop, and not 0. Yoyo counts one-way passes, so 2 loops end back at 0. Incremental
    // adds 10 a loop, so frame 90 is 10 + 5. Endless Yoyo at 645 has done ten passes and is 45
    // frames into a forward one: 7.5.
    const Case cases[] = {
        {3, LoopType::Restart, 15, 2.5f, false},   {3, LoopType::Restart, 75, 2.5f, false},
        {3, LoopType::Restart, 60, 10, false},     {3, LoopType::Restart, 180, 10, true},
        {2, LoopType::Yoyo, 30, 5, false},         {2, LoopType::Yoyo, 75, 7.5f, false},
        {2, LoopType::Yoyo, 120, 0, true},         {3, LoopType::Incremental, 90, 15, false},
        {3, LoopType::Incremental, 180, 30, true}, {-1, LoopType::Restart, 615, 2.5f, false},
        {-1, LoopType::Yoyo, 645, 7.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.type) << " loops " << c.loops << " frames " << c.frames);
        float value = -1;
        int completes = 0;
        TweenHandle h = Tween::FromTo(
                            target, [&](float v) { value = v; }, 0.0f, 10, 1)
                            .SetLoops(c.loops, c.type)
                            .OnComplete([&] { ++completes; });
        Frames(c.frames + 1); // the frame it is made in, then c.frames frames on
        EXPECT_NEAR(value, c.value, 1e-3f);
        EXPECT_EQ(completes, c.complete ? 1 : 0);
        EXPECT_EQ(h.IsActive(), !c.complete);
        // Unfinished cases still hold a setter that writes to this iteration's local, so the tween
        // is killed before the next case steps the engine.
        h.Kill();
    }
}

TEST_F(TimingTest, RelativeEndsAndValueTweensThroughGetterAndSetter) {
    target->SetLocalPosition({2, 0, 0});
    Tween::MoveLocal(target, {1, -1, 0}, 0.5f).SetRelative();
    Vec4 colour(1, 0, 0, 1);
    Tween::To(
        target, [&] { return colour; }, [&](Vec4 c) { colour = c; }, Vec4(0, 0.5f, 1, 0.25f), 0.5f)
        .SetEase(Ease::OutCubic);
    Frames(31);
    // The relative end is added to the start: (2, 0, 0) + (1, -1, 0).
    EXPECT_EQ(target->localPosition(), Vec3(3, -1, 0));
    EXPECT_EQ(colour, Vec4(0, 0.5f, 1, 0.25f));
    // No getter or setter, or no target: no tween, and the empty handle is harmless.
    TweenHandle none = Tween::To(
                           target, nullptr, [](float) {}, 1.0f, 1)
                           .SetEase(Ease::InBack);
    EXPECT_FALSE(none.IsActive());
    // Chaining on the empty handle must work too, because callers add callbacks without checking
    // for a missing target first.
    EXPECT_FALSE(Tween::Move(nullptr, {1, 1, 1}, 1).OnComplete([] {}).IsActive());
}

TEST_F(TimingTest, PausedTweensHoldTheirPlace) {
    TweenHandle h = Tween::MoveLocalX(target, 1, 1);
    Frames(31);
    h.Pause();
    Frames(60);
    // Where the 31st frame left it; the 60 paused frames, a full duration long, must add nothing.
    EXPECT_NEAR(target->localPosition().x, 0.5f, 1e-4f);
    h.Play();
    // 30 of the 60 moving frames are done, so 29 more stop just short and the next one lands on
    // the end.
    Frames(29);
    EXPECT_LT(target->localPosition().x, 1.0f);
    Frames(1);
    EXPECT_EQ(target->localPosition().x, 1.0f);
}

} // namespace
