/*
 * Plays sequences of tweens frame by frame and checks when each part runs, what it leaves on the
 * target and which callbacks fire. Callbacks made by Note log their name with the frame number, so
 * one list comparison covers both order and timing. At 60 frames per second a time t falls on
 * frame 60t. The frame a sequence is made in shows time zero, which is why many tests step one
 * frame more than the duration.
 */
#include "engine/tween/Sequence.h"

#include "TweenFixture.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::tweentest;

namespace {

class SequenceTest : public TweenTest {
protected:
    // The frame number is read when the callback runs, not when it is made; the text is copied, so
    // it outlives the call.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(Time::frameCount())); };
    }
    std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendedTweensPlayOneAfterAnother) {
    // The nudge: out and back, each step with its own completion, then the whole.
    Sequence::Create(target)
        .Append(Tween::MoveLocal(target, {1, 0, 0}, 0.2f).SetEase(Ease::OutCubic).OnComplete(Note("out")))
        .Append(Tween::MoveLocal(target, {0, 0, 0}, 0.2f).SetEase(Ease::InCubic).OnComplete(Note("back")))
        .OnComplete(Note("done"));
    // Six frames past the start is 0.1 s, half of the first tween, where OutCubic has already
    // reached 0.875.
    Frames(7);
    EXPECT_GT(target->localPosition().x, 0.5f);
    Frames(6);
    EXPECT_EQ(target->localPosition(), Vec3(1, 0, 0));
    Frames(12);
    EXPECT_EQ(target->localPosition(), Vec3(0, 0, 0));
    // Extra frames after the end would expose a callback firing twice.
    Frames(10);
    // Frame numbers are frame counts: the frame at 0.2 s is frame 12.
    EXPECT_EQ(log, (std::vector<std::string>{"out@12", "back@24", "done@24"}));
}

TEST_F(SequenceTest, JoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    Transform* other = NewTransform("other");
    Sequence seq = Sequence::Create(nullptr);
    // Append puts the move at 0 to 0.5 s and Join starts the scale with it at 0. The interval
    // stretches the end to 1 s, where the appended callback sits. Insert places its tween at 0.25
    // s, and its own delay holds the movement until 0.5 s, frame 30. It ends at 0.75 s, so the
    // total stays 1 s.
    seq.Append(Tween::MoveLocalX(target, 1, 0.5f))
        .Join(Tween::Scale(other, 2, 0.25f).OnComplete(Note("joined")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("after interval"))
        .Insert(0.25f, Tween::MoveLocalY(other, 3, 0.25f).SetDelay(0.25f).OnStart(Note("inserted starts")))
        .InsertCallback(0.1f, Note("early call"));
    EXPECT_FLOAT_EQ(seq.duration(), 1.0f);
    Frames(31);
    EXPECT_EQ(target->localPosition().x, 1);
    EXPECT_EQ(other->localScale(), Vec3(2));
    EXPECT_EQ(other->localPosition().y, 0);
    Frames(30);
    EXPECT_EQ(other->localPosition().y, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"early call@6", "joined@15", "inserted starts@30",
                                             "after interval@60"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceKillsWhatItHolds) {
    TweenHandle first = Tween::MoveLocalX(target, 1, 0.5f).OnComplete(Note("first"));
    TweenHandle second = Tween::MoveLocalX(target, 2, 0.5f).OnComplete(Note("second"));
    Sequence seq = Sequence::Create(target).Append(first).Append(second).OnComplete(Note("seq"));
    Frames(10);
    seq.Kill();
    // Longer than the full second the sequence would have taken, so a surviving callback would
    // show up.
    Frames(90);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(TweenManager::Get().runningCount(), 0u);

    // Killing it with completion plays every remaining callback, in order.
    Sequence done = Sequence::Create(target)
                        .Append(Tween::MoveLocalX(target, 1, 0.5f).OnComplete(Note("a")))
                        .AppendCallback(Note("b"))
                        .OnComplete(Note("c"));
    EXPECT_EQ(Tween::KillAll(true), 1); // the sequence, which takes what it holds along
    EXPECT_FALSE(done.IsActive());
    // All three carry frame 100, the 10 + 90 already run, because completion happens inside the
    // KillAll call without stepping.
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "b@100", "c@100"}));
    EXPECT_EQ(target->localPosition().x, 1);
}

TEST_F(SequenceTest, ATweenOfADestroyedTargetDropsOutAndTheRestPlaysOn) {
    Transform* doomed = NewTransform("doomed");
    Sequence seq = Sequence::Create(nullptr)
                       .Append(Tween::MoveLocalX(doomed, 1, 0.25f).OnComplete(Note("doomed")))
                       .Append(Tween::MoveLocalX(target, 1, 0.25f).OnComplete(Note("target")));
    Frames(2);
    Destroy(doomed->gameObject());
    Frames(40);
    // The destroyed target's tween keeps its 0.25 s slot, so the second still ends at 0.5 s, frame
    // 30, and "doomed" is never logged.
    EXPECT_EQ(log, (std::vector<std::string>{"target@30"}));
    EXPECT_EQ(target->localPosition().x, 1);

    // Killing the tweens of one target inside a sequence spares the others.
    Transform* other = NewTransform("other");
    Sequence::Create(nullptr)
        .Append(Tween::MoveLocalZ(other, 1, 0.25f))
        .Join(Tween::MoveLocalZ(target, 1, 0.25f));
    Frames(1);
    EXPECT_EQ(Tween::KillTweensOf(other), 1);
    Frames(20);
    // Killed after its first frame, the tween leaves its target where it was instead of jumping to
    // the end.
    EXPECT_LT(other->localPosition().z, 0.1f);
    EXPECT_EQ(target->localPosition().z, 1);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartAndCallBackEachTime) {
    Sequence seq = Sequence::Create(target)
                       .Append(Tween::MoveLocalX(target, 1, 0.25f))
                       .AppendCallback(Note("turn"))
                       .Append(Tween::MoveLocalY(target, 1, 0.25f))
                       .SetLoops(2)
                       .OnComplete(Note("done"));
    Frames(31);
    EXPECT_EQ(target->localPosition(), Vec3(1, 1, 0));
    Frames(1); // into the second loop: rewound, then a frame in
    // One frame into the loop is (1/60) / 0.25 = 1/15 of the first move. The y move has been
    // rewound to 0 as well.
    EXPECT_NEAR(target->localPosition().x, 1 / 15.0f, 1e-4f);
    EXPECT_EQ(target->localPosition().y, 0);
    Frames(29);
    EXPECT_EQ(target->localPosition(), Vec3(1, 1, 0));
    // The inner callback fires once per loop, 30 frames apart, while OnComplete waits for the last
    // loop.
    EXPECT_EQ(log, (std::vector<std::string>{"turn@15", "turn@45", "done@60"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwardsAndCallBackOnTheWayOut) {
    Sequence::Create(target)
        .Append(Tween::MoveLocalX(target, 1, 0.25f))
        .AppendCallback(Note("turn"))
        .Append(Tween::MoveLocalY(target, 1, 0.25f))
        .SetLoops(3, LoopType::Yoyo)
        .OnComplete(Note("done"));
    Frames(1 + 36); // a fifth of the way back
    // At 0.6 s the timeline has run back to 0.4 s, where the y move is (0.4 - 0.25) / 0.25 = 0.6
    // done.
    ExpectNear(target->localPosition(), {1, 0.6f, 0});
    Frames(9);
    EXPECT_EQ(target->localPosition(), Vec3(1, 0, 0));
    Frames(15);
    EXPECT_EQ(target->localPosition(), Vec3(0, 0, 0));
    Frames(30);
    EXPECT_EQ(target->localPosition(), Vec3(1, 1, 0));
    // The backward loop passes the callback at frame 45 without firing it; the third loop runs
    // forward and fires it at 60 + 15.
    EXPECT_EQ(log, (std::vector<std::string>{"turn@15", "turn@75", "done@90"}));
}

TEST_F(SequenceTest, ASequenceCannotHoldItselfOrATweenTwice) {
    Sequence outer = Sequence::Create(nullptr);
    Sequence inner = Sequence::Create(nullptr).Append(Tween::MoveLocalX(target, 1, 0.5f));
    outer.Append(inner);
    inner.Append(outer); // would hold itself through inner
    outer.Append(outer);
    // The refused appends must leave both lengths as they were, with no time added.
    EXPECT_FLOAT_EQ(outer.duration(), 0.5f);
    EXPECT_FLOAT_EQ(inner.duration(), 0.5f);
    TweenHandle shared = Tween::MoveLocalY(target, 1, 0.25f);
    outer.Append(shared);
    // Refused, as outer already holds the tween: outer grows to 0.75 s and inner stays at 0.5 s.
    inner.Append(shared);
    EXPECT_FLOAT_EQ(outer.duration(), 0.75f);
    EXPECT_FLOAT_EQ(inner.duration(), 0.5f);
    Frames(46);
    EXPECT_EQ(target->localPosition(), Vec3(1, 1, 0));
    EXPECT_FALSE(outer.IsActive());
}

} // namespace
