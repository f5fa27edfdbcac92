/*
 * Runs delayed calls and routines from one clock and one sequence counter. Run collects what is
 * due, sorts it, then executes it. Cancelling or stopping only marks an entry; Compact later
 * erases marked entries and destroys their coroutine frames, so the collected indices stay valid
 * while callbacks add or cancel work. Advance carries a routine through its nested children to its
 * next wait.
 */
#include "engine/time/Scheduler.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace engine {

namespace {
// Slack for rounding in summed times: ten steps of 0.1 add up to 0.9999999999999999, which must
// still reach a due time of 1.
constexpr double kTimeEpsilon = 1e-7;
}

Scheduler::~Scheduler() {
    // Routines still waiting when the engine goes own their coroutine frames.
    for (auto& r : routines_)
        if (r->handle)
            r->handle.destroy();
}

// A negative delay counts as 0. At time 10, a delay of 2 with an interval of 0.5 falls due at 12,
// 12.5, 13 and so on. The weak life token lets the scheduler notice a destroyed owner without
// keeping it alive.
void Scheduler::Invoke(const Object* owner, const std::string& name, double delay, double interval,
                       std::function<void()> call) {
    invocations_.push_back(Invocation{owner, owner ? owner->lifeToken() : std::weak_ptr<void>(), name,
                                      now_ + std::max(0.0, delay), interval, std::move(call), nextSeq_++});
}

void Scheduler::CancelInvoke(const Object* owner, const std::string& name) {
    for (auto& inv : invocations_)
        if (inv.owner == owner && inv.name == name)
            inv.cancelled = true;
}

void Scheduler::CancelInvokes(const Object* owner) {
    for (auto& inv : invocations_)
        if (inv.owner == owner)
            inv.cancelled = true;
}

bool Scheduler::IsInvoking(const Object* owner, const std::string& name) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& inv) {
        return !inv.cancelled && inv.owner == owner && inv.name == name && !inv.life.expired();
    });
}

RoutineHandle Scheduler::Start(const Object* owner, Routine routine) {
    // Nothing to resume: the returned handle has id 0, which no started routine gets.
    if (routine.done())
        return {};
    auto r = std::make_unique<RunningRoutine>();
    r->owner = owner;
    r->life = owner ? owner->lifeToken() : std::weak_ptr<void>();
    r->id = nextRoutineId_++;
    r->handle = routine.release();
    r->seq = nextSeq_++;
    // This reference survives growth of routines_ when the routine starts others, because the
    // vector holds pointers.
    RunningRoutine& ref = *r;
    routines_.push_back(std::move(r));
    // A routine runs at once up to its first wait, as callers expect.
    if (!Advance(ref, now_, frame_))
        ref.stopped = true;
    return RoutineHandle(ref.id);
}

// Only marks the entry, as a routine may stop itself and its frame must not be destroyed while it
// is executing.
void Scheduler::Stop(const RoutineHandle& handle) {
    for (auto& r : routines_)
        if (r->id == handle.id())
            r->stopped = true;
}

void Scheduler::StopRoutines(const Object* owner) {
    for (auto& r : routines_)
        if (r->owner == owner)
            r->stopped = true;
}

bool Scheduler::IsRunning(const RoutineHandle& handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& r) { return r->id == handle.id() && !r->stopped; });
}

void Scheduler::ForgetOwner(const Object* owner) {
    CancelInvokes(owner);
    StopRoutines(owner);
}

size_t Scheduler::pendingCount() const {
    size_t n = 0;
    for (const auto& inv : invocations_)
        n += !inv.cancelled;
    for (const auto& r : routines_)
        n += !r->stopped;
    return n;
}

// A wait of 2 seconds begun at time 10 is due at 12; other waits use the current time as their
// sort key. The fresh sequence number puts the routine behind entries already queued for the same
// due time.
void Scheduler::Suspended(RunningRoutine& r, Routine::Handle at, double now, uint64_t frame) {
    auto& p = at.promise();
    r.due = p.wait == Routine::WaitKind::Seconds ? now + p.seconds : now;
    r.frameScheduled = frame;
    r.seq = nextSeq_++;
}

// Goes down to the innermost unfinished child and resumes it. When a coroutine ends, its parent
// continues in the same call; the loop stops at a wait for time, frame or condition, or when the
// outermost one ends.
bool Scheduler::Advance(RunningRoutine& r, double now, uint64_t frame) {
    Routine::Handle cur = r.handle;
    while (cur.promise().wait == Routine::WaitKind::Child && cur.promise().child &&
           !cur.promise().child.done())
        cur = cur.promise().child;
    while (true) {
        cur.resume();
        if (cur.done()) {
            Routine::Handle parent = cur.promise().parent;
            if (!parent)
                return false;
            cur = parent; // the parent goes on at once; its awaited child is finished
            continue;
        }
        auto& p = cur.promise();
        if (p.wait == Routine::WaitKind::Child) {
            // A child starts suspended, so it is entered now instead of a frame later.
            cur = p.child;
            continue;
        }
        Suspended(r, cur, now, frame);
        return true;
    }
}

void Scheduler::Run(double now, uint64_t frame) {
    now_ = now;
    frame_ = frame;
    // Makes DropOrphans do nothing during callbacks, since erasing entries would shift the indices
    // held in ready.
    running_ = true;
    const uint64_t seqLimit = nextSeq_;

    struct Ready {
        double due;
        uint64_t seq;
        bool routine;
        size_t index;
    };
    // Filled before any callback runs, so a call that schedules itself again with no delay runs
    // once per pass, not endlessly.
    std::vector<Ready> ready;
    for (size_t i = 0; i < invocations_.size(); ++i) {
        const auto& inv = invocations_[i];
        if (!inv.cancelled && inv.seq < seqLimit && inv.due <= now + kTimeEpsilon)
            ready.push_back({inv.due, inv.seq, false, i});
    }
    for (size_t i = 0; i < routines_.size(); ++i) {
        const auto& r = *routines_[i];
        if (r.stopped || r.seq >= seqLimit)
            continue;
        Routine::Handle inner = r.handle;
        while (inner.promise().wait == Routine::WaitKind::Child && inner.promise().child)
            inner = inner.promise().child;
        const auto kind = inner.promise().wait;
        // A frame wait begun in frame 7 resumes in frame 8 at the earliest. Until is always
        // queued, and its predicate is tested when its turn comes.
        const bool due = (kind == Routine::WaitKind::Seconds && r.due <= now + kTimeEpsilon) ||
                         (kind == Routine::WaitKind::Frame && r.frameScheduled < frame) ||
                         kind == Routine::WaitKind::Until;
        if (due)
            ready.push_back({r.due, r.seq, true, i});
    }
    std::sort(ready.begin(), ready.end(),
              [](const Ready& a, const Ready& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });

    for (const Ready& item : ready) {
        if (!item.routine) {
            Invocation& inv = invocations_[item.index];
            // An earlier item in this pass may have cancelled this call since it was collected.
            if (inv.cancelled)
                continue;
            if (inv.owner && inv.life.expired()) {
                inv.cancelled = true;
                continue;
            }
            // Copied, and the entry updated, before the call: the callback may grow invocations_
            // and leave inv dangling, or cancel its own repetition.
            std::function<void()> call = inv.call;
            if (inv.interval >= 0) {
                // Counting from the due time keeps the rhythm: due at 1.0 with interval 0.5 and
                // run at 1.1, it is next due at 1.5. It fires once per pass, so after a long frame
                // it catches up over later passes.
                inv.due += std::max(inv.interval, 1e-6);
                inv.seq = nextSeq_++;
            } else {
                inv.cancelled = true;
            }
            call();
        } else {
            RunningRoutine& r = *routines_[item.index];
            if (r.stopped)
                continue;
            if (r.owner && r.life.expired()) {
                r.stopped = true;
                continue;
            }
            Routine::Handle inner = r.handle;
            while (inner.promise().wait == Routine::WaitKind::Child && inner.promise().child)
                inner = inner.promise().child;
            // Tested here, so the predicate sees what earlier items did; if false, the routine
            // stays as it is until the next pass.
            if (inner.promise().wait == Routine::WaitKind::Until && !inner.promise().predicate())
                continue;
            if (!Advance(r, now, frame))
                r.stopped = true;
        }
    }
    running_ = false;
    Compact();
}

size_t Scheduler::orphanCount() const {
    size_t n = 0;
    for (const auto& inv : invocations_)
        n += !inv.cancelled && inv.owner && inv.life.expired();
    for (const auto& r : routines_)
        n += !r->stopped && r->owner && r->life.expired();
    return n;
}

void Scheduler::Compact() {
    // Calls of destroyed owners go now, not when they fall due.
    for (auto& inv : invocations_)
        if (inv.owner && inv.life.expired())
            inv.cancelled = true;
    for (auto& r : routines_)
        if (r->owner && r->life.expired())
            r->stopped = true;
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled; });
    for (auto& r : routines_)
        if (r->stopped && r->handle) {
            // Start took the frame over from the Routine, so it is destroyed here before its entry
            // is erased.
            r->handle.destroy();
            r->handle = {};
        }
    std::erase_if(routines_, [](const auto& r) { return r->stopped; });
}

} // namespace engine
