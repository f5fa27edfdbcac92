#pragma once

#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {

class Object;
class SequenceDriver;

// A handle to a sequence: tweens laid out on one timeline that plays as a single tween (with
// its own delay, ease, loops and callbacks).  The sequence takes the tweens it is given over;
// killing it kills them.  Configure a tween before placing it (its delay and loops fix its span).
// Endless tweens play one loop inside a sequence.  A sequence's own incremental loops replay it
// like restart loops; yoyo loops play its timeline backwards, calling back on forward passes only.
//   Sequence::Create(this).Append(Tween::MoveLocal(t, a, 0.2f)).Append(Tween::MoveLocal(t, b, 0.2f))
//       .OnComplete([this] { ... });
class Sequence : public BasicTweenHandle<Sequence> {
public:
    using BasicTweenHandle::BasicTweenHandle;

    // A new, empty sequence; its owner's destruction drops it (owner may be null).
    static Sequence Create(const Object* owner);

    // After everything placed so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the last tween placed.
    Sequence& Join(const TweenHandle& tween);
    // At a time from the sequence's start.
    Sequence& Insert(float at, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    // The timeline's length (without the sequence's own delay and loops).
    float duration() const;

private:
    Sequence& Place(double at, const std::shared_ptr<TweenState>& tween);
    SequenceDriver* timeline() const;
    double end() const;
};

} // namespace engine
