#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

namespace {

constexpr uint32_t kDefaultSeed = 20261222;

bool Finished(const TweenState& tween) {
    return tween.inSequence() || !tween.alive() || tween.completed();
}

void Collect(TweenState& tween, std::vector<TweenState*>& out) {
    if (!tween.alive())
        return;
    out.push_back(&tween);
    if (TweenDriver* driver = tween.driver())
        driver->VisitChildren([&](TweenState& child) { Collect(child, out); });
}

} // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine), random_(kDefaultSeed) {
    hook_ = engine_.AddHook(Engine::Phase::Tweens, [this] { Update(engine_.time().deltaTime); });
}

TweenManager::~TweenManager() {
    engine_.RemoveHook(hook_);
}

TweenManager& TweenManager::Get() {
    return Engine::current().Service<TweenManager>();
}

void TweenManager::Add(std::shared_ptr<TweenState> tween) {
    added_.push_back(std::move(tween));
}

void TweenManager::Update(double dt) {
    running_.insert(running_.end(), std::make_move_iterator(added_.begin()),
                    std::make_move_iterator(added_.end()));
    added_.clear();
    // Callbacks only flag tweens and add new ones to added_, so running_ stays put while we walk it.
    for (const auto& tween : running_)
        if (!Finished(*tween) && !tween->paused)
            tween->Advance(dt);
    std::erase_if(running_, [](const auto& tween) { return Finished(*tween); });
}

template <class Match> int TweenManager::KillMatching(Match match, bool complete) {
    std::vector<TweenState*> all;
    for (const auto* list : {&running_, &added_})
        for (const auto& tween : *list)
            if (!Finished(*tween))
                Collect(*tween, all);
    // Hold them: completing one may run callbacks that add or kill others.
    std::vector<std::shared_ptr<TweenState>> keep(running_);
    keep.insert(keep.end(), added_.begin(), added_.end());
    int killed = 0;
    for (TweenState* tween : all)
        if (tween->alive() && match(*tween)) {
            tween->Kill(complete);
            ++killed;
        }
    return killed;
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    return KillMatching([&](const TweenState& t) { return t.OwnedBy(target); }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillMatching([&](const TweenState& t) { return !id.empty() && t.id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const TweenState&) { return true; }, complete);
}

int TweenManager::StopShakes() {
    return KillMatching([](const TweenState& t) { return t.isShake; }, false);
}

size_t TweenManager::runningCount() const {
    size_t count = 0;
    for (const auto* list : {&running_, &added_})
        count += static_cast<size_t>(
            std::count_if(list->begin(), list->end(), [](const auto& t) { return !Finished(*t); }));
    return count;
}

} // namespace engine
