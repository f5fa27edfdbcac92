#pragma once

#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Object;
class GameObject;
class TweenState;

enum class LoopType {
    Restart,     // every loop plays from the start value again
    Yoyo,        // every other loop plays backwards
    Incremental, // every loop continues from where the previous one ended ("rotate by" loops)
};

// Where a tween is within its loops, as its driver sees it.
struct TweenProgress {
    int loop = 0;           // the loop being played, from 0
    bool backwards = false; // an odd yoyo loop
    float eased = 0;        // eased position within the loop: 0 at the start value, 1 at the end
    double total = 0;       // eased plus the loops already played for incremental loops, else eased
};

// What a tween animates.  Game modules write their own for values the engine does not know.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // The tween starts (after its delay): read the start value.  With relative, the end given is
    // an offset from the start.
    virtual void Begin(bool /*relative*/) {}
    virtual void Apply(const TweenProgress& progress) = 0;
    // The tween was killed, at its end (completed) or before it: let go of what it holds and
    // put back what must not stay half-done.  Never called once the owner is destroyed.
    virtual void Stopped() {}
    // Tweens this one drives (a sequence's), for kills by owner or id.
    virtual void VisitChildren(const std::function<void(TweenState&)>&) {}
};

// A tween callback.  It may replace itself, or kill its tween, while it runs.
class TweenCallback {
public:
    TweenCallback& operator=(std::function<void()> fn) {
        fn_ = fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
        return *this;
    }
    void operator()() const {
        if (fn_) {
            const auto running = fn_;
            (*running)();
        }
    }

private:
    std::shared_ptr<const std::function<void()>> fn_;
};

// One running tween: timing, loops, callbacks and the owner whose destruction drops it.  Game
// code reaches it through a TweenHandle; the TweenManager (or a sequence) owns it.
class TweenState {
public:
    // owner may be null: the tween then lives until it ends or is killed.
    TweenState(const Object* owner, std::unique_ptr<TweenDriver> driver);
    ~TweenState();
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1; // < 0: for ever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool paused = false;
    bool isShake = false;
    std::string id;
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onComplete;

    // Moves to elapsed seconds since the tween was made (its delay included), firing the
    // callbacks that this crosses.  Earlier times (a sequence rewinding) show earlier values.
    void GoTo(double elapsed);
    void Advance(double dt) { GoTo(elapsed_ + dt); }
    // Ends the tween.  complete: jump to the end value and fire OnComplete first.
    void Kill(bool complete);

    bool ownerAlive() const;
    // The game object the owner is or sits on; null for a tween without an owner.
    const GameObject* ownerObject() const { return ownerObject_; }
    // The owner is target, or target is the game object the owning component sits on.
    bool OwnedBy(const Object* target) const;
    bool alive() const { return !killed_ && ownerAlive(); }
    bool started() const { return started_; }
    bool completed() const { return completed_; }
    // Delay plus all loops (one loop when endless).
    double span() const;
    TweenDriver* driver() const { return driver_.get(); }

    // Sequences take over the tweens they hold, and replay them on each of their own loops.
    bool inSequence() const { return inSequence_; }
    void MarkInSequence() { inSequence_ = true; }
    void ResetCompletion() { completed_ = false; }

private:
    void Start();
    void FinishNow();
    TweenProgress ProgressAt(int loop, double fraction) const;
    TweenProgress ProgressAtTime(double active) const;
    void Show(const TweenProgress& progress);

    const Object* owner_;
    const GameObject* ownerObject_ = nullptr;
    std::weak_ptr<void> ownerLife_;
    std::unique_ptr<TweenDriver> driver_;
    double elapsed_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
};

} // namespace engine
