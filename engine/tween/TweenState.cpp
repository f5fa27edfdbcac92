/*
 * Turns elapsed time into eased progress for a driver and fires the start, update and completion
 * callbacks. GoTo is the normal path: it waits out the delay, starts once, shows the progress for
 * that moment and completes at the end of the last loop. Kill is the other way out, optionally
 * jumping to the end first. Callbacks may kill the tween or destroy its owner, so life is checked
 * again after they run.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Sums of float frame times drift by far less than this; without it a 0.5 s tween stepped at
// 1/60 s could miss its end on the thirtieth frame by a rounding error.
constexpr double kTimeEpsilon = 1e-5;
} // namespace

// The life token is held weakly, so it tells when the owner is gone without prolonging its life.
// The owner's game object is looked up now, while the owner can still be read; later both pointers
// are only compared.
TweenState::TweenState(const Object* owner, std::unique_ptr<TweenDriver> driver)
    : owner_(owner), driver_(std::move(driver)) {
    if (owner_) {
        ownerLife_ = owner_->lifeToken();
        if (auto* component = dynamic_cast<const Component*>(owner_))
            ownerObject_ = component->gameObject();
        else
            ownerObject_ = dynamic_cast<const GameObject*>(owner_);
    }
}

TweenState::~TweenState() = default;

bool TweenState::ownerAlive() const {
    return !owner_ || !ownerLife_.expired();
}

bool TweenState::OwnedBy(const Object* target) const {
    if (!target || !owner_ || !ownerAlive())
        return false;
    return owner_ == target || ownerObject_ == target;
}

double TweenState::span() const {
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

TweenProgress TweenState::ProgressAt(int loop, double fraction) const {
    TweenProgress p;
    p.loop = loop;
    // Odd yoyo loops run the fraction in reverse before easing, so the way back retraces the same
    // curve: a quarter into loop 1 shows the eased value of 0.75.
    p.backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float f = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    p.eased = Evaluate(ease, p.backwards ? 1 - f : f);
    p.total = loopType == LoopType::Incremental ? loop + static_cast<double>(p.eased) : p.eased;
    return p;
}

TweenProgress TweenState::ProgressAtTime(double active) const {
    if (duration <= 0)
        return ProgressAt(0, 1);
    double whole = std::floor(active / duration);
    // The frame that reaches the end of a loop shows that loop's end, as with the last loop.
    if (whole > 0 && active - whole * duration < kTimeEpsilon)
        whole -= 1;
    if (loops > 0)
        whole = std::min(whole, static_cast<double>(loops - 1));
    return ProgressAt(static_cast<int>(whole), (active - whole * duration) / duration);
}

void TweenState::Show(const TweenProgress& progress) {
    if (driver_)
        driver_->Apply(progress);
    onUpdate();
}

void TweenState::Start() {
    // Set before onStart runs, so that a callback which completes the tween doesn't start it a
    // second time.
    started_ = true;
    if (driver_)
        driver_->Begin(relative);
    onStart();
}

void TweenState::GoTo(double elapsed) {
    elapsed_ = elapsed;
    if (!started_) {
        if (elapsed + kTimeEpsilon < delay)
            return;
        Start();
        if (!alive())
            return;
    }
    const double active = elapsed - delay;
    if (active + kTimeEpsilon < 0) { // rewound to before its start
        Show(ProgressAt(0, 0));
        return;
    }
    const bool reachedEnd = loops >= 0 && active + kTimeEpsilon >= static_cast<double>(duration) * loops;
    Show(reachedEnd ? ProgressAt(loops - 1, 1) : ProgressAtTime(active));
    // The update callback inside Show may have killed the tween, hence the life check. The
    // completed flag keeps later calls past the end from firing onComplete again until
    // ResetCompletion clears it.
    if (reachedEnd && !completed_ && alive()) {
        completed_ = true;
        onComplete();
    }
}

void TweenState::FinishNow() {
    if (!started_) {
        Start();
        if (!alive())
            return;
    }
    int lastLoop = loops - 1;
    if (loops < 0) // endless: the end of the loop under way
        lastLoop = ProgressAtTime(std::max(0.0, elapsed_ - delay)).loop;
    // The driver is applied directly rather than through Show, so jumping to the end doesn't fire
    // onUpdate.
    if (driver_)
        driver_->Apply(ProgressAt(lastLoop, 1));
    if (!completed_ && alive()) {
        completed_ = true;
        onComplete();
    }
}

void TweenState::Kill(bool complete) {
    if (!alive()) {
        killed_ = true;
        return;
    }
    if (complete)
        FinishNow();
    // onComplete may itself have killed the tween, in which case Stopped has already run, or
    // destroyed the owner, in which case the driver must not touch it. The killed flag is set last
    // because alive() has to hold until here.
    if (driver_ && alive())
        driver_->Stopped();
    killed_ = true;
}

} // namespace engine
