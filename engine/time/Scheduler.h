#pragma once

#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

// Delayed calls and timed routines, run once per frame after Update.  Items that become due in
// the same frame run in the order they were scheduled; anything scheduled while the scheduler
// runs waits for the next frame.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void Invoke(const Object* owner, const std::string& name, double delay, double interval,
                std::function<void()> call);
    void CancelInvoke(const Object* owner, const std::string& name);
    void CancelInvokes(const Object* owner);
    bool IsInvoking(const Object* owner, const std::string& name) const;

    RoutineHandle Start(const Object* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopRoutines(const Object* owner);
    bool IsRunning(const RoutineHandle& handle) const;

    // Forgets everything the owner scheduled (it is being destroyed).
    void ForgetOwner(const Object* owner);

    // Sets the clock that new delayed calls count from (the start of the current frame).
    void BeginFrame(double now, uint64_t frame) {
        now_ = now;
        frame_ = frame;
    }
    void Run(double now, uint64_t frame);
    size_t pendingCount() const;
    // Calls and routines still waiting although their owner was destroyed (should always be 0:
    // they are dropped at the end of every run).
    size_t orphanCount() const;
    // Drops what destroyed owners left (the frame loop calls it after its deferred destroys).
    void DropOrphans() {
        if (!running_)
            Compact();
    }

private:
    struct Invocation {
        const Object* owner;
        std::weak_ptr<void> life;
        std::string name;
        double due;
        double interval; // < 0: once
        std::function<void()> call;
        uint64_t seq;
        bool cancelled = false;
    };
    struct RunningRoutine {
        const Object* owner;
        std::weak_ptr<void> life;
        uint64_t id;
        Routine::Handle handle;
        double due = 0;
        uint64_t frameScheduled = 0;
        uint64_t seq;
        bool stopped = false;
    };

    // Resumes the innermost waiting part of a routine; false when the whole routine finished.
    bool Advance(RunningRoutine& r, double now, uint64_t frame);
    void Suspended(RunningRoutine& r, Routine::Handle at, double now, uint64_t frame);
    void Compact();

    std::vector<Invocation> invocations_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    uint64_t nextSeq_ = 1;
    uint64_t nextRoutineId_ = 1;
    double now_ = 0;
    uint64_t frame_ = 0;
    bool running_ = false;
};

} // namespace engine
