#pragma once

#include "engine/tween/TweenState.h"

#include <memory>
#include <vector>

namespace engine {

// The timeline of a sequence: tweens placed at times, played by the sequence's own clock.  On
// every forward pass each tween plays (and calls back) once; a restart loop first finishes the
// pass, then rewinds the tweens to their start values, last placed first.
class SequenceDriver final : public TweenDriver {
public:
    // Places a tween at a time; returns false (and leaves it alone) when it cannot go in: it is
    // gone, already in a sequence, or holds the sequence being built (self).
    bool Place(double at, const std::shared_ptr<TweenState>& tween, const TweenState& self);
    void Extend(double seconds);

    double end() const { return end_; }
    double lastStart() const { return lastStart_; }

    void Apply(const TweenProgress& progress) override;
    void Stopped() override;
    void VisitChildren(const std::function<void(TweenState&)>& visit) override;

private:
    struct Entry {
        double at;
        double span;
        std::shared_ptr<TweenState> tween;
        double shown; // the local time last shown; kBefore while before its start
    };
    void ShowAll(double time, bool forward);
    void Show(Entry& entry, double time);
    void Rewind();

    std::vector<Entry> entries_; // by start time; equal times in the order placed
    double end_ = 0;
    double lastStart_ = 0;
    bool begun_ = false;
    int lastLoop_ = 0;
    bool lastForward_ = true;
};

} // namespace engine
