/*
 * Defines the coroutine type for timed routines and the things it can wait for. Awaiting one
 * records the kind of wait in the suspended coroutine's promise; whoever holds the handle reads it
 * to decide when to resume, as nothing here resumes by itself. Nested routines are linked both
 * ways through child and parent.
 */
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

// A timed routine: a C++20 coroutine that waits with co_await Wait(seconds), NextFrame(),
// Until(predicate) or another Routine.  It is owned by a behaviour through StartRoutine.
class Routine {
public:
    enum class WaitKind { None, Seconds, Frame, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double seconds = 0;
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The body does not start until the first resume, so a routine can be handed over or
        // awaited before it runs.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping here keeps the finished frame alive, so done() and the parent link can still be
        // read; the frame then has to be destroyed explicitly.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Rethrowing lets the exception leave through the resume() call that ran the body.
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool done() const { return !handle_ || handle_.done(); }
    // Passes ownership on: the caller must now destroy the frame, and this object counts as done.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine runs it as a child: the parent resumes when the child has finished.
    bool await_ready() const noexcept { return false; }
    // Only links the two coroutines and does not resume the child. The awaited Routine must not be
    // empty, because its promise is written here.
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait = WaitKind::Child;
        parent.promise().child = handle_;
        handle_.promise().parent = parent;
    }
    void await_resume() noexcept {}

private:
    Handle handle_;
};

struct Wait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    // Even a wait of 0 seconds suspends, so the rest runs in a later scheduler pass.
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::WaitKind::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::WaitKind::Frame; }
    void await_resume() const noexcept {}
};

struct Until {
    std::function<bool()> predicate;
    // A condition that already holds lets the coroutine go on without suspending.
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = Routine::WaitKind::Until;
        h.promise().predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

// Identifies a started routine; empty once it has finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool valid() const { return id_ != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    uint64_t id_ = 0;
};

} // namespace engine
