/*
 * Plays tweens, kept in order of start time, from one outer progress value. Apply turns eased
 * progress into a time on the timeline, and Show gives each tween its local time unless that has
 * not changed. When the loop number changes, Apply first finishes the old pass and then readies
 * the entries for the next one.
 */
#include "engine/tween/SequenceDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr double kBefore = -1;
// NaN compares unequal even to itself, so an entry marked with it is shown again at the next Show.
constexpr double kUnshown = std::numeric_limits<double>::quiet_NaN();

// Searches outer and its children at any depth, so that a sequence cannot end up inside itself.
bool Holds(TweenState& outer, const TweenState& inner) {
    if (&outer == &inner)
        return true;
    bool found = false;
    if (TweenDriver* driver = outer.driver())
        driver->VisitChildren([&](TweenState& child) { found = found || Holds(child, inner); });
    return found;
}

} // namespace

bool SequenceDriver::Place(double at, const std::shared_ptr<TweenState>& tween, const TweenState& self) {
    if (!tween || !tween->alive() || tween->inSequence() || Holds(*tween, self))
        return false;
    // An endless tween would never let the sequence end; inside one it plays a single loop.
    if (tween->loops < 0)
        tween->loops = 1;
    tween->MarkInSequence();
    at = std::isfinite(at) ? std::max(at, 0.0) : 0.0;
    // Placing at 1 among starts 0, 1 and 2 inserts before the 2, after the equal time.
    const auto after = std::upper_bound(entries_.begin(), entries_.end(), at,
                                        [](double t, const Entry& e) { return t < e.at; });
    entries_.insert(after, Entry{at, tween->span(), tween, kBefore});
    end_ = std::max(end_, at + tween->span());
    lastStart_ = at;
    return true;
}

void SequenceDriver::Extend(double seconds) {
    if (std::isfinite(seconds) && seconds > 0)
        end_ += seconds;
}

void SequenceDriver::Show(Entry& entry, double time) {
    const double local = time - entry.at;
    // An entry at 2 with span 1 shows -1 at time 1.5, 0.5 at time 2.5, and 1 from time 3 on.
    const double shown = local < 0 ? kBefore : std::min(local, entry.span);
    if (shown == entry.shown)
        return;
    // Stored before GoTo, since a callback that places tweens can leave this reference dangling.
    entry.shown = shown;
    // A copy: a callback may place more tweens and move the entries.
    const std::shared_ptr<TweenState> tween = entry.tween;
    if (tween->alive())
        tween->GoTo(shown);
}

void SequenceDriver::ShowAll(double time, bool forward) {
    // Indices, not iterators: a callback may place more tweens.
    if (forward) {
        for (size_t i = 0; i < entries_.size(); ++i)
            Show(entries_[i], time);
    } else {
        for (size_t i = entries_.size(); i-- > 0;)
            Show(entries_[i], time);
    }
}

void SequenceDriver::Rewind() {
    // Going last to first lets the earliest of several tweens on one target set the final value.
    for (size_t i = entries_.size(); i-- > 0;) {
        entries_[i].shown = kBefore;
        // A copy: a callback may place more tweens and move the entries.
        const std::shared_ptr<TweenState> tween = entries_[i].tween;
        if (tween->alive() && tween->started())
            tween->GoTo(kBefore);
    }
}

void SequenceDriver::Apply(const TweenProgress& progress) {
    const bool forward = !progress.backwards;
    if (!begun_) {
        begun_ = true;
    } else if (progress.loop != lastLoop_) {
        // An update can step over the end of a pass, so the old one is taken to where it was
        // heading: end_ forwards, 0 backwards.
        ShowAll(lastForward_ ? end_ : 0, lastForward_);
        if (forward) {
            for (Entry& entry : entries_) {
                entry.tween->ResetCompletion();
                entry.shown = kUnshown;
            }
            // A backward pass has just been shown at 0, so only two forward passes in a row need a
            // rewind.
            if (lastForward_)
                Rewind();
        }
    }
    lastLoop_ = progress.loop;
    lastForward_ = forward;
    ShowAll(static_cast<double>(progress.eased) * end_, forward);
}

void SequenceDriver::Stopped() {
    for (size_t i = 0; i < entries_.size(); ++i)
        entries_[i].tween->Kill(false);
}

void SequenceDriver::VisitChildren(const std::function<void(TweenState&)>& visit) {
    for (size_t i = 0; i < entries_.size(); ++i)
        visit(*entries_[i].tween);
}

} // namespace engine
