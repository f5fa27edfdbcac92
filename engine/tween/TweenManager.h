#pragma once

#include "engine/core/Engine.h"
#include "engine/tween/TweenState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Runs every tween of one engine in its Tweens phase.  A tween's clock counts game time from the
// start of the frame it was made in, as delayed calls of the scheduler do: a 0.5 s tween made
// during the frame at time t shows its start value in that frame's Tweens phase (or in the next
// frame's, when made after the phase) and its end value in the frame at time t + 0.5, the
// frame in which an Invoke of 0.5 s made alongside it runs.  Tweens advance in the order they
// were made; a paused tween's clock stands still.
class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current engine, made (and hooked into its frame) on first use.
    static TweenManager& Get();

    void Add(std::shared_ptr<TweenState> tween);
    // The Tweens phase of the current frame.
    void Update();

    // Kill the tweens owned by target (or by the components of a game object target), or those
    // with the given id.  Tweens inside sequences are found too.  Returns how many were killed.
    int KillTweensOf(const Object* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    // Stops every shake; each puts its transform back to its rest pose.
    int StopShakes();

    // Tweens not yet ended (sequences count once, with what they hold).
    size_t runningCount() const;
    // Whether a tween not yet ended (in its delay or running, sequences once) matches.
    bool AnyRunning(const std::function<bool(const TweenState&)>& match) const;

    // Shakes draw their offsets from here, so that runs are repeatable.
    std::mt19937& random() { return random_; }
    void SetRandomSeed(uint32_t seed) { random_.seed(seed); }

private:
    template <class Match> int KillMatching(Match match, bool complete);

    struct Running {
        std::shared_ptr<TweenState> tween;
        double clock; // game time the tween has been advanced to
    };

    Engine& engine_;
    Engine::HookId hook_;
    std::vector<Running> running_;
    std::vector<Running> added_;
    std::mt19937 random_;
};

} // namespace engine
