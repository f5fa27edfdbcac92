#pragma once

#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

// A weak handle to a tween, with the fluent settings game code chains onto a new tween:
//   Tween::Move(t, to, 0.6f).SetEase(Ease::OutCubic).SetDelay(0.2f).OnComplete([] { ... });
// Settings take effect when the tween starts, so set them in the frame it is made.  Every call
// is harmless once the tween has ended.  Callbacks replace earlier ones of the same kind.
template <class Self> class BasicTweenHandle {
public:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(std::weak_ptr<TweenState> tween) : tween_(std::move(tween)) {}

    // Still running: not ended, not killed and its owner alive.
    bool IsActive() const {
        auto t = tween_.lock();
        return t && t->alive() && !t->completed();
    }
    // Ends the tween where it is (complete: at its end value, with OnComplete).
    void Kill(bool complete = false) {
        if (auto t = tween_.lock())
            t->Kill(complete);
    }
    void Complete() { Kill(true); }

    Self& SetEase(Ease ease) {
        return Set([&](TweenState& t) { t.ease = ease; });
    }
    Self& SetDelay(float seconds) {
        return Set([&](TweenState& t) { t.delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f; });
    }
    // count < 0 loops for ever; 0 plays once, like 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Set([&](TweenState& t) {
            t.loops = count < 0 ? -1 : std::max(count, 1);
            t.loopType = type;
        });
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        return Set([&](TweenState& t) { t.relative = relative; });
    }
    Self& SetId(std::string id) {
        return Set([&](TweenState& t) { t.id = std::move(id); });
    }
    Self& OnStart(std::function<void()> fn) {
        return Set([&](TweenState& t) { t.onStart = std::move(fn); });
    }
    Self& OnUpdate(std::function<void()> fn) {
        return Set([&](TweenState& t) { t.onUpdate = std::move(fn); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Set([&](TweenState& t) { t.onComplete = std::move(fn); });
    }
    Self& Pause() {
        return Set([](TweenState& t) { t.paused = true; });
    }
    Self& Play() {
        return Set([](TweenState& t) { t.paused = false; });
    }

    const std::weak_ptr<TweenState>& state() const { return tween_; }

protected:
    template <class Fn> Self& Set(Fn&& fn) {
        if (auto t = tween_.lock())
            fn(*t);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<TweenState> tween_;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;
    template <class Other>
    TweenHandle(const BasicTweenHandle<Other>& other) : BasicTweenHandle(other.state()) {}
};

} // namespace engine
