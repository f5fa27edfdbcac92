/*
 * Builds a timeline of tweens behind a handle. Calls that add to it change the SequenceDriver,
 * then copy its end into the sequence tween's duration to keep the two in step. Once that tween is
 * dead or gone, they add nothing and the length reads as zero.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceDriver.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create(const Object* owner) {
    auto state = std::make_shared<TweenState>(owner, std::make_unique<SequenceDriver>());
    TweenManager::Get().Add(state);
    return Sequence(state);
}

SequenceDriver* Sequence::timeline() const {
    auto state = tween_.lock();
    // The cast relies on Create having given the state a SequenceDriver.
    return state && state->alive() ? static_cast<SequenceDriver*>(state->driver()) : nullptr;
}

double Sequence::end() const {
    SequenceDriver* line = timeline();
    return line ? line->end() : 0.0;
}

float Sequence::duration() const {
    return static_cast<float>(end());
}

Sequence& Sequence::Place(double at, const std::shared_ptr<TweenState>& tween) {
    auto state = tween_.lock();
    // A non-null line means state is non-null too. A null tween is refused by the driver, and the
    // duration stays as it was.
    if (SequenceDriver* line = timeline(); line && line->Place(at, tween, *state))
        state->duration = static_cast<float>(line->end());
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    return Place(end(), tween.state().lock());
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    SequenceDriver* line = timeline();
    return Place(line ? line->lastStart() : 0.0, tween.state().lock());
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    return Place(at, tween.state().lock());
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceDriver* line = timeline()) {
        line->Extend(seconds);
        tween_.lock()->duration = static_cast<float>(line->end());
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(static_cast<float>(end()), std::move(fn));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    // With no owner and no driver, this tween exists only to run fn when the timeline completes
    // it.
    auto call = std::make_shared<TweenState>(nullptr, nullptr);
    call->onComplete = std::move(fn);
    return Place(at, call);
}

} // namespace engine
