/*
 * Keeps a list of top-level tweens and advances each by the game time passed since its own clock.
 * Add puts new tweens in a waiting list, and Update moves them into the running list before
 * walking it, so a tween made by a callback first advances in the next Update. Ended tweens stay
 * listed until the walk is over. The kill functions share one search that also reaches inside
 * sequences.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

namespace {

constexpr uint32_t kDefaultSeed = 20261222;

// A tween placed in a sequence counts as finished here because the sequence's clock plays it;
// advancing it here too would move it twice.
bool Finished(const TweenState& tween) {
    return tween.inSequence() || !tween.alive() || tween.completed();
}

// Lists a tween before its children, at any depth of nesting; a dead tween hides its children.
void Collect(TweenState& tween, std::vector<TweenState*>& out) {
    if (!tween.alive())
        return;
    out.push_back(&tween);
    if (TweenDriver* driver = tween.driver())
        driver->VisitChildren([&](TweenState& child) { Collect(child, out); });
}

} // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine), random_(kDefaultSeed) {
    hook_ = engine_.AddHook(Engine::Phase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
    engine_.RemoveHook(hook_);
}

TweenManager& TweenManager::Get() {
    return Engine::current().Service<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<TweenState> tween) {
    added_.push_back({std::move(tween), engine_.time().time});
}

void TweenManager::Update() {
    const double now = engine_.time().time;
    running_.insert(running_.end(), std::make_move_iterator(added_.begin()),
                    std::make_move_iterator(added_.end()));
    added_.clear();
    // Callbacks only flag tweens and add new ones to added_, so running_ stays put while we walk it.
    for (Running& running : running_) {
        TweenState& tween = *running.tween;
        // An earlier tween's callback may have ended this one during the same walk.
        if (Finished(tween))
            continue;
        const double dt = now - running.clock;
        // The clock moves on even while paused, so resuming doesn't jump: paused from 2.0 to 5.0,
        // the next frame at 5.1 advances by 0.1.
        running.clock = now;
        if (!tween.paused)
            tween.Advance(dt);
    }
    std::erase_if(running_, [](const Running& r) { return Finished(*r.tween); });
}

template <class Match> int TweenManager::KillMatching(Match match, bool complete) {
    std::vector<TweenState*> all;
    // Hold them: completing one may run callbacks that add or kill others.
    std::vector<std::shared_ptr<TweenState>> keep;
    for (const auto* list : {&running_, &added_})
        for (const Running& running : *list)
            if (!Finished(*running.tween)) {
                keep.push_back(running.tween);
                Collect(*running.tween, all);
            }
    int killed = 0;
    for (TweenState* tween : all)
        if (tween->alive() && match(*tween)) {
            // Kills can end tweens further down the list; the alive test above keeps those out of
            // the count.
            tween->Kill(complete);
            ++killed;
        }
    return killed;
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    return KillMatching([&](const TweenState& t) { return t.OwnedBy(target); }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    // Tweens without an id hold an empty one, so an empty argument must match nothing.
    return KillMatching([&](const TweenState& t) { return !id.empty() && t.id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenState&) { return true; }, complete);
}

int TweenManager::StopShakes() {
    return KillMatching([](const TweenState& t) { return t.isShake; }, false);
}

bool TweenManager::AnyRunning(const std::function<bool(const TweenState&)>& match) const {
    for (const auto* list : {&running_, &added_})
        for (const Running& r : *list)
            if (!Finished(*r.tween) && match(*r.tween))
                return true;
    return false;
}

size_t TweenManager::runningCount() const {
    size_t count = 0;
    for (const auto* list : {&running_, &added_})
        count += static_cast<size_t>(
            std::count_if(list->begin(), list->end(), [](const Running& r) { return !Finished(*r.tween); }));
    return count;
}

} // namespace engine
